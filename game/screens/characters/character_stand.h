#pragma once

#include "game/core/runner/character_model.h"

// Holds the one character model that a screen shows beneath a pivot.
class CharacterStand {
 public:
  // Replaces the model, which is destroyed at once. 0 is the "random character" entry.
  CharacterModel& Create(int characterId, Engine::Transform& pivot, bool isPreview);

  bool Shows(int characterId) const { return model_ && characterId_ == characterId; }
  // Empty before the first Create.
  Engine::Ref<CharacterModel> model() const { return model_; }

 private:
  Engine::Ref<CharacterModel> model_;
  int characterId_ = 0;
};

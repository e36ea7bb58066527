#pragma once

#include "engine/core/callback.h"
#include "framework/ui/animation/animation_end_listener.h"
#include "game/core/signs/sign_base.h"

class CharacterControl;

// The door that a run starts from.
class SignDoor : public SignBase {
 public:
  static void Describe(Engine::Fields<SignDoor>& fields);

  Engine::Vector3 characterPivot() const { return pivotCharacterShowIn->position(); }

  // Opens, walks the character out to the track's origin, and lets go of it there.
  void ShowIn(CharacterControl& character, Engine::Callback<> onEnd);

 private:
  Engine::Routine ShakeCamera();
  void WalkOut();
  void LetGo();

  Engine::Ref<Orvane::AnimationEndListener> animDoor, animCharacterShowIn;
  Engine::Ref<Engine::Transform> pivotCharacterShowIn;

  // Of the camera's shake.
  float delay = 0.5f;
  float duration = 0.8f;
  float strength = 0.3f;
  int vibrato = 40;

  Engine::Ref<CharacterControl> character_;
  Engine::Callback<> onEnd_;
};

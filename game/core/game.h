#pragma once

#include "engine/core/ref.h"

class CharacterControl;
class TrackBuilder;

enum class GameMode { Tutorial, Game };

// What the scene, the track, the runner and the screens share about the current run.
struct Game {
  static void SetMode(GameMode newMode) { mode = newMode; }

  static inline GameMode mode = GameMode::Tutorial;
  static inline int continueCount = 0;  // offers opened in this run, taken or not
  static inline bool continuedByAd = false;
  static inline bool isStartedTutorial = false;  // while a tutorial sign's slow motion is open

  // Both are empty outside a run.
  static inline Engine::Ref<TrackBuilder> track;
  static inline Engine::Ref<CharacterControl> character;
};

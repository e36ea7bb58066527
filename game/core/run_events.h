#pragma once

// The flow of a run, published on the event bus without a parameter.
enum class InGameEventType {
  GameStart,          // the ready countdown has ended
  GamePause,          // by the pause screen or the application's pause; may come twice
  GameResumeCounter,  // asks for the resume countdown
  GameResume,         // the resume countdown has ended
  GameExit,           // the player leaves the run
  GameOver,           // a moment after the runner's death
  GameContinue,       // a continue has been paid for
  TouchAction,        // the one input of the game
  ResetTouchAction,
  TutorialOpen,
  TutorialClose,   // may come twice for one sign
  TutorialAction,  // a tap on the tutorial's overlay
  WillGameOver,    // the moment of death
};

// Requests for a sound and, when they are published with a world position, for a visual effect.
enum class InGameEffectType {
  CharacterIdle,
  CharacterRun,
  CharacterJump,
  CharacterJump2,
  CharacterSuperJump,
  CharacterDead,
  GetCoin,
  GetItemSpeedS,
  GetItemSpeedM,
  GetItemSpeedB,
  DoorStart,  // no position
  Counter,    // no position
  SignPress,
  DeathHit,   // no position
  DeathFall,  // no position
};

#pragma once

#include "engine/core/random.h"
#include "tools/playtest/driver/session.h"

// Handles the game at random, and lets the autopilot play in between so that it gets somewhere.
class Monkey {
 public:
  Monkey(Session& game, uint64_t seed) : game_(game), random_(seed) {}

  // The game itself never starts them. From then on they answer late, or fail, at random.
  void StartAdvertsAndStore();

  // One deed, and the frames that go with it. Throws Violation when it tries for the title and cannot get there.
  void Act();
  // As a player who has had enough would: by the back key, and by leaving a paused run. Throws Violation.
  void GoToTitle();

 private:
  void TapAnywhere();
  void TapRapidly();
  void Drag();
  void PressButton();
  void PressTwoButtons();
  void PressBack();
  void Suspend();
  void ChangeConditions();
  void Wait();
  void PlayWell();

  bool Chance(float probability) { return random_.NextUnit() < probability; }
  Engine::Vector2 AnyPoint();
  std::string AnyButton();
  void StepUnevenly(float seconds);

  Session& game_;
  Engine::RandomSource random_;
};

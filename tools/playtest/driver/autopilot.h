#pragma once

#include <deque>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "tools/playtest/driver/lookout.h"

// A player who looks at the track and acts only by touching the screen. It plays runs and leaves menus alone.
class Autopilot {
 public:
  // How far each tap is from the best moment, in seconds; positive is late.
  struct Timing {
    float bias = 0;
    float deviation = 0;  // of a normal spread around the bias
    uint64_t seed = 0;
  };

  Autopilot() : Autopilot(Timing()) {}
  explicit Autopilot(Timing timing) : timing(timing), random_(timing.seed) {}

  // Ask once before each frame.
  bool WantsTap(float frameSeconds);

  Timing timing;

 private:
  void Plan(const CharacterControl& runner);
  float DrawError();

  Engine::RandomSource random_;
  Engine::Ref<CharacterControl> runner_;
  std::optional<Engine::Vector3> dealtWith_;
  std::deque<float> tapsDueIn_;  // seconds of game time
};

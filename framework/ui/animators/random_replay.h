#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Orvane {

// The base of components that play something again and again, with random pauses in real time between.
class RandomReplay : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<RandomReplay>& fields);

  // Cancels the play that is pending, if any.
  void KillDelayCall() { std::exchange(delayCall_, {}).Kill(); }

  float delayRangeMin = 2, delayRangeMax = 5;  // seconds

 protected:
  virtual void Replay() = 0;

  // Each replaces a pending play.
  void ReplayAfter(float seconds);
  void ReplayAfterRandomPause();

 private:
  Engine::Tween delayCall_;
};

}  // namespace Orvane

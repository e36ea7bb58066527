/*
 * Advances the clocks once a frame and hands out the fixed steps that game time has caught up
 * with.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double realtime) {
  unscaledDeltaTime_ = std::clamp(static_cast<float>(realtime - realtime_), 0.f, kLongestFrame);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  realtime_ = realtime;
  ++frameCount_;
}

bool Time::TakeFixedStep() {
  // The rest carries over: from zero, a 0.05 s frame gives two steps and leaves 0.01 s.
  if (fixedTime_ + kFixedDeltaTime > time_) return false;
  fixedTime_ += kFixedDeltaTime;
  return true;
}

}  // namespace Engine

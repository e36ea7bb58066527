#pragma once

#include <cstdint>

namespace Engine {

// The frame's clocks, in seconds. They stand still during a frame.
class Time {
 public:
  // A longer frame counts as this long, so that a stall never throws anything through a wall.
  static constexpr float kLongestFrame = 0.1f;
  static constexpr float kFixedDeltaTime = 0.02f;

  // Game time, which follows the time scale.
  static double time() { return time_; }
  static float deltaTime() { return deltaTime_; }

  static double unscaledTime() { return unscaledTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }

  // Never clamped, and goes on through a suspension.
  static double realtimeSinceStartup() { return realtime_; }

  static int64_t frameCount() { return frameCount_; }

  // A new scale applies from the next frame on.
  static float timeScale() { return timeScale_; }
  static void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

  // For the frame loop. BeginFrame counts the real time since the last call of either as the frame's time.
  static void BeginFrame(double realtime);
  static void SkipTo(double realtime) { realtime_ = realtime; }

  // True as often as a fixed step is due in this frame.
  static bool TakeFixedStep();

 private:
  static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  static inline int64_t frameCount_ = 0;
};

}  // namespace Engine

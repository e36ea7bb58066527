/*
 * Restarts and steps the timed wait.
 */
#include "framework/foundation/tasks/routine_util.h"

#include <utility>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Orvane::RoutineUtil {

void ExecuteForSeconds::Reset(float duration) {
  duration_ = duration;
  Reset();
}

void ExecuteForSeconds::Reset(Handle handle) { Reset(duration_, std::move(handle)); }

void ExecuteForSeconds::Reset(float duration, Handle handle) {
  handle_ = std::move(handle);
  Reset(duration);
}

bool ExecuteForSeconds::keepWaiting() {
  handle_(duration_ > 0 ? Engine::Clamp01(elapsed_ / duration_) : 1);
  // Compares the time from before this frame's step: with a duration of 1, 0.9 elapsed and a step
  // of 0.2, the wait goes on, and the next call reports 1 and ends it.
  return std::exchange(elapsed_, elapsed_ + Engine::Time::deltaTime()) < duration_;
}

}  // namespace Orvane::RoutineUtil

#pragma once

#include <algorithm>

#include "engine/core/fields.h"

namespace Orvane {

// How long a bound widget takes to reach a new value. Times are in seconds.
struct ChangePace {
  static void Describe(Engine::Fields<ChangePace>& fields) {
    fields.Add("duration", &ChangePace::duration)
        .Add("amountPerDuration", &ChangePace::amountPerDuration)
        .Add("durationMin", &ChangePace::durationMin)
        .Add("durationMax", &ChangePace::durationMax);
  }

  float DurationOf(float change) const {
    float seconds = amountPerDuration > 0 ? change / amountPerDuration * duration : duration;
    if (durationMin > 0) seconds = std::max(durationMin, seconds);
    return durationMax > 0 ? std::min(durationMax, seconds) : seconds;
  }

  float duration = 1;
  float amountPerDuration = 0;  // at 0, every change takes `duration`
  float durationMin = 0.3f;     // either limit is off at 0
  float durationMax = 2.1f;
};

}  // namespace Orvane

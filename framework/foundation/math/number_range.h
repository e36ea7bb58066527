#pragma once

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace Orvane {

// A field that gives a new number from the engine's random source each time it is read.
template <class Number>
struct NumberRange {
  static void Describe(Engine::Fields<NumberRange>& fields) {
    fields.Add("min", &NumberRange::min).Add("max", &NumberRange::max);
  }

  Number Get() const { return Engine::Random::Range(min, max); }
  operator Number() const { return Get(); }

  Number min = 0, max = 0;
};

using IntRange = NumberRange<int>;      // excludes `max`
using FloatRange = NumberRange<float>;  // includes it

}  // namespace Orvane

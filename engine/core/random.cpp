/*
 * Advances one 64-bit state per draw and cuts each result from the mixed bits; an empty integer
 * range draws nothing.
 */
#include "engine/core/random.h"

namespace Engine {

// A Weyl sequence through a 64-bit mixing function.
uint64_t RandomSource::NextBits() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

double RandomSource::NextUnit() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because max - min can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float RandomSource::Range(float min, float max) {
  // Dividing 24 bits by their largest value lets the fraction reach exactly 1.
  const double fraction = static_cast<double>(NextBits() >> 40) / 0xFFFFFF;
  return static_cast<float>(min + (double{max} - min) * fraction);
}

}  // namespace Engine

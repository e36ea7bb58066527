#pragma once

#include <cstdint>

namespace Engine {

// A small generator that gives the same numbers for the same seed on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state_(seed) {}

  uint64_t NextBits();

  // 0 <= result < 1.
  double NextUnit();

  // Excludes `max`; gives `min` when the range is empty.
  int Range(int min, int max);

  // Includes both ends.
  float Range(float min, float max);

 private:
  uint64_t state_;
};

// The engine's shared source, seeded by the host. Decoration such as particles uses a RandomSource of its own, so that
// it never changes the course of a game. Main thread only.
class Random {
 public:
  static void Seed(uint64_t seed) { source_ = RandomSource(seed); }
  static int Range(int min, int max) { return source_.Range(min, max); }
  static float Range(float min, float max) { return source_.Range(min, max); }

 private:
  static inline RandomSource source_{0};
};

}  // namespace Engine

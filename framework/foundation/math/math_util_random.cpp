/*
 * Draws random integers, floats, flags and weighted indices from two separate generators. The
 * Random functions share one source, built on the first draw, and Draw is the path for integers.
 * The SeedRandomRange overloads step a small integer state instead, so neither generator disturbs
 * the other.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/host/application.h"
#include "framework/foundation/math/math_util.h"

namespace Orvane::MathUtil {
namespace {

// Keeps this source from repeating the engine's, which starts from the same seed.
constexpr uint64_t kSeedSalt = 0x4F7276616E650001;

int repeatableState = 6;

Engine::RandomSource& Source() {
  static Engine::RandomSource source(Engine::Application::host().seed() ^ kSeedSalt);
  return source;
}

// In 64 bits, so that no span between ints overflows.
int64_t Draw(int64_t min, int64_t max) {
  if (min == max) return min;
  const auto count = static_cast<uint64_t>(std::abs(max - min)) + 1;
  return std::min(min, max) + static_cast<int64_t>(Source().NextBits() % count);
}

}  // namespace

// Narrowing to float can round a value just below 1 up to 1, hence the cap.
float Random() { return std::min(static_cast<float>(Source().NextUnit()), std::nextafter(1.f, 0.f)); }

int RandomRange(int min, int max) { return static_cast<int>(Draw(min, max)); }
int RandomRange(int max) { return RandomRange(0, max); }

int RandomRange(int min1, int max1, int min2, int max2) {
  // For 1, 3, 10, 12 the draw gives 0..4 and `value` 1..5; 4 and 5 lie past `max1` and become 11
  // and 12.
  const int64_t value = min1 + Draw(0, int64_t{max1} - min1 + max2 - min2);
  return static_cast<int>(value > max1 ? value + min2 - max1 : value);
}

float RandomRangeFloat(float min, float max) {
  if (min == max) return min;
  return std::lerp(std::min(min, max), std::max(min, max), Random());
}

float RandomRangeFloat(float max) { return RandomRangeFloat(0, max); }

float RandomRangeFloat(float min1, float max1, float min2, float max2) {
  const float value = min1 + ((max1 - min1) + (max2 - min2)) * Random();
  return value > max1 ? value - max1 + min2 : value;
}

bool RandomBool() { return RandomRange(0, 1) == 1; }
// Without the first test, a draw of exactly 0 would pass for a `prob` of 0.
bool RandomBool(float prob) { return prob > 0 && Source().NextUnit() <= prob; }
int RandomPN() { return RandomBool() ? 1 : -1; }

int RandomChoice(std::span<const int> nums) { return nums.empty() ? 0 : nums[Draw(0, std::ssize(nums) - 1)]; }

int RandomChoice(std::span<const int> weight, int max) {
  // With weights 2, 0, 3 and a `max` of 5, a draw of 1 picks index 0 and a draw of 2 picks index
  // 2. If `max` exceeds the sum, the last positive weight takes the excess.
  int64_t remaining = Draw(0, std::max(max, 1) - 1);
  int chosen = -1;
  for (int i = 0; i < std::ssize(weight) && remaining >= 0; ++i) {
    if (weight[i] <= 0) continue;
    chosen = i;
    remaining -= weight[i];
  }
  return chosen;
}

int SeedRandomRange(int min, int max) {
  constexpr int kModulus = 233280;
  // The unsigned product wraps at 32 bits; read back as int it can be negative, and % keeps that
  // sign. State 6 becomes 105103, a share of about 0.45, so 1..10 gives 5.
  repeatableState = static_cast<int>(static_cast<uint32_t>(repeatableState) * 9301 + 49297) % kModulus;
  const float share = static_cast<float>(repeatableState) / kModulus;
  return static_cast<int>(min + static_cast<int64_t>(std::floor(share * static_cast<float>(int64_t{max} - min + 1))));
}

int SeedRandomRange(int max) { return SeedRandomRange(0, max); }

int SeedRandomRange(int min, int max, int seed) {
  repeatableState = seed;
  return SeedRandomRange(min, max);
}

}  // namespace Orvane::MathUtil

#include "framework/foundation/math/sin_lookup.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Orvane::SinLookup {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// The sine of 0 to 90 degrees.
float Sin90(float deg) {
  static const auto table = [] {
    std::array<float, 9001> sines;
    for (size_t i = 0; i < sines.size(); ++i) {
      // The nudge keeps the sine of 30 degrees, which comes out a hair short, at one half.
      const double millionths = std::sin(static_cast<double>(i) * std::numbers::pi / 18000) * 1e6 + 1e-7;
      sines[i] = static_cast<float>(std::trunc(millionths) / 1e6);
    }
    return sines;
  }();
  return std::isnan(deg) ? deg : table[static_cast<size_t>(deg * 100 + 0.5f)];
}

// Into 0..360; NaN for an angle that is not finite.
float Wrapped(float deg) {
  const float angle = std::fmod(deg + 720, 360.f);
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace

float Sin(float deg) {
  const float angle = Wrapped(deg);
  if (angle <= 90) return Sin90(angle);
  if (angle <= 180) return Sin90(180 - angle);
  return -Sin90(angle <= 270 ? angle - 180 : 360 - angle);
}

float Cos(float deg) {
  const float angle = Wrapped(deg);
  if (angle <= 90) return Sin90(90 - angle);
  if (angle <= 270) return -Sin90(angle <= 180 ? angle - 90 : 270 - angle);
  return Sin90(angle - 270);
}

float Tan(float deg) {
  float angle = Wrapped(deg);
  if (std::floor(angle) == 90 || std::floor(angle) == 270) angle = std::floor(angle * 100) * 0.01f;
  return Sin(angle) / Cos(angle);
}

float SinWithRadian(float rad) { return Sin(rad * kDegreesPerRadian); }
float CosWithRadian(float rad) { return Cos(rad * kDegreesPerRadian); }
float TanWithRadian(float rad) { return Tan(rad * kDegreesPerRadian); }

}  // namespace Orvane::SinLookup

/*
 * Computes the usual statistics of a float sample and the inverse of the normal distribution. The
 * shorter overloads chain into the longer ones, from Mean through Variance to StdDev, and NaN from
 * too small a sample passes through that chain. NormsInv deals with the limits itself and leaves
 * the rest to StandardQuantile, which picks one of three rational approximations.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "framework/foundation/math/math_util.h"

namespace Orvane::MathUtil {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A quotient of two polynomials, whose coefficients run from the constant term upwards.
struct Rational {
  using Polynomial = std::array<float, 8>;

  // Horner's scheme from the highest term down: terms 1, 2, 3 with the rest zero give ((3 * 2) +
  // 2) * 2 + 1 = 17 at x = 2.
  static float Evaluate(const Polynomial& terms, float x) {
    return std::accumulate(terms.rbegin(), terms.rend(), 0.f, [x](float sum, float term) { return sum * x + term; });
  }

  float operator()(float x) const { return Evaluate(numerator, x) / Evaluate(denominator, x); }

  Polynomial numerator, denominator;
};

// The three approximations of Wichura's algorithm AS 241 (Applied Statistics 37, 1988).
constexpr Rational kCentre{
    {3.38713287f, 133.141668f, 1971.59095f, 13731.6938f, 45921.9539f, 67265.7709f, 33430.5756f, 2509.08093f},
    {1, 42.3133307f, 687.187007f, 5394.19602f, 21213.7943f, 39307.8958f, 28729.0857f, 5226.49528f}};
constexpr Rational kNearTail{
    {1.42343711f, 4.63033785f, 5.76949722f, 3.64784832f, 1.27045825f, 0.241780725f, 0.0227238450f, 7.74545014e-4f},
    {1, 2.05319163f, 1.67638483f, 0.689767335f, 0.148103976f, 0.0151986666f, 5.47593808e-4f, 1.05075007e-9f}};
constexpr Rational kFarTail{
    {6.65790464f, 5.46378491f, 1.78482654f, 0.296560572f, 0.0265321895f, 0.00124266095f, 2.71155557e-5f,
     2.01033440e-7f},
    {1, 0.599832207f, 0.136929881f, 0.0148753613f, 7.86869131e-4f, 1.84631832e-5f, 1.42151176e-7f, 2.04426310e-15f}};

float StandardQuantile(float p) {
  const float q = p - 0.5f;
  if (std::abs(q) <= 0.425f) return q * kCentre(0.180625f - q * q);
  const float r = std::sqrt(-std::log(std::min(p, 1 - p)));
  return std::copysign(r <= 5 ? kNearTail(r - 1.6f) : kFarTail(r - 5), q);
}

}  // namespace

float Mean(std::span<const float> values) {
  return values.empty() ? kNaN : std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

float Median(std::span<const float> values) {
  if (values.empty()) return kNaN;
  // nth_element reorders its range, so it works on a copy.
  std::vector<float> sorted(values.begin(), values.end());
  const auto middle = sorted.begin() + (std::ssize(sorted) - 1) / 2;
  // NaN counts as the smallest value, which keeps the order strict.
  std::ranges::nth_element(sorted, middle, [](float a, float b) { return !std::isnan(b) && !(a >= b); });
  return *middle;
}

float Variance(std::span<const float> values, float mean) {
  // The divisor is one less than the count, so a single value would divide by zero. For 2, 4, 6
  // the squares add up to 8 and the variance is 4.
  if (values.size() < 2) return kNaN;
  float sum = 0;
  for (const float value : values) sum += (mean - value) * (mean - value);
  return sum / static_cast<float>(values.size() - 1);
}

float Variance(std::span<const float> values) { return Variance(values, Mean(values)); }
float StdDev(float variance) { return std::sqrt(variance); }
float StdDev(std::span<const float> values) { return StdDev(Variance(values)); }
float StdDev(std::span<const float> values, float mean) { return StdDev(Variance(values, mean)); }

float NormsInv(float p, float mu, float sigma) {
  if (p < 0 || p > 1) throw std::out_of_range("The probality p must be bigger than 0 and smaller than 1");
  if (sigma < 0) throw std::out_of_range("The standard deviation sigma must be positive");
  // The limits come before the test of `sigma`, so they give infinity even when it is zero.
  if (p == 0) return -kInfinity;
  if (p == 1) return kInfinity;
  return sigma == 0 ? mu : StandardQuantile(p) * sigma + mu;
}

}  // namespace Orvane::MathUtil

/*
 * Converts, interpolates and builds the engine's numbers, rotations and matrices on top of glm.
 * Angles come in and go out in degrees and become radians only inside. Results that rounding could
 * spoil are clamped, wrapped or normalized again before they are returned.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {
namespace {

// Converting NaN or an out-of-range double to int is undefined, so both are settled first: 3e9
// gives INT_MAX.
int Saturate(double whole) {
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

// Rounding noise just below zero must not come back as 359.99997.
float ToWrappedDegrees(double radians) {
  const double degrees = glm::degrees(radians);
  return std::abs(degrees) < 1e-4 ? 0 : Repeat(static_cast<float>(degrees), 360);
}

}  // namespace

int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturate(std::floor(value)); }
int CeilToInt(double value) { return Saturate(std::ceil(value)); }

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float fraction) {
  const float t = Clamp01(fraction);
  // q and -q are the same turn; flipping one when the dot product is negative takes the shorter
  // way round.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float fraction) {
  return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Adding `length` to a tiny negative value can round up to `length` itself: -1e-9 with 360 gives
  // 360, which becomes 0. NaN fails both comparisons and gives 0 too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

bool Near(const Vector3& a, const Vector3& b) { return glm::dot(a - b, a - b) < 1e-10f; }

Vector3 Normalized(const Vector3& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector3(0);
}

Quaternion Euler(const Vector3& angles) {
  // In double precision, so that right angles come out exact.
  const glm::dvec3 radians = glm::radians(glm::dvec3(angles));
  return Quaternion(glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
                    glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can push the sine just past 1, where asin would give NaN.
  const double pitch = std::asin(std::clamp(-m[2][1], -1.0, 1.0));
  // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
  // turn and roll is 0.
  const bool straightUpOrDown = std::abs(m[2][1]) > 0.9999999;
  const double yaw = straightUpOrDown ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const double roll = straightUpOrDown ? 0 : std::atan2(m[0][1], m[1][1]);
  return {ToWrappedDegrees(pitch), ToWrappedDegrees(yaw), ToWrappedDegrees(roll)};
}

// The conjugate is the inverse only for a rotation of unit length.
Quaternion Inverse(const Quaternion& rotation) { return glm::conjugate(rotation); }

Quaternion AngleAxis(float angle, const Vector3& axis) {
  return glm::normalize(glm::angleAxis(glm::radians(angle), Normalized(axis)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3(0)) return {};
  Vector3 x = Normalized(glm::cross(up, z));
  // `up` was zero or parallel to z, so another is used. For z = +Y it is -Z and for z = -Y it is
  // +Z, which makes x come out as +X both times.
  if (x == Vector3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : -kForward * z.y, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

}  // namespace Engine

#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed with Y up: yaw +90 turns +Z into +X. Angles are in degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

// Halves go to the even neighbour. All three saturate, and give 0 for NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// `fraction` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float fraction);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float fraction);

// Wraps into 0 <= result < length.
float Repeat(float value, float length);

// Less than 0.00001 apart.
bool Near(const Vector3& a, const Vector3& b);

// Zero for a vector too short to have a direction.
Vector3 Normalized(const Vector3& vector);

// Turns about Z, then X, then Y.
Quaternion Euler(const Vector3& angles);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }

// Each angle in 0 <= angle < 360.
Vector3 EulerAngles(const Quaternion& rotation);

Quaternion Inverse(const Quaternion& rotation);
Quaternion AngleAxis(float angle, const Vector3& axis);

// Turns +Z into `forward`; the identity when that is zero.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

// Scales, then turns, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

struct Rect {
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(Vector2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
  bool operator==(const Rect&) const = default;

  float x = 0, y = 0, width = 0, height = 0;
};

// An axis-aligned box.
struct Bounds {
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  bool Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }

  Vector3 min, max;
};

}  // namespace Engine

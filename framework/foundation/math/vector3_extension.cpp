/*
 * Turns vectors into text codes, snaps yaw to whole degrees or quarter turns, and answers small
 * geometric questions about planes and facing. To90 builds on ToDirIndex, which builds on To90Y,
 * so a change to the rounding of yaw reaches all three.
 */
#include "framework/foundation/math/vector3_extension.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/number_text.h"

namespace Orvane::Vector3Extension {

using namespace Engine;

namespace {

std::string CompactText(float component) {
  const float rounded = std::nearbyint(component * 1000) * 0.001f;
  // Anything that rounds to zero, negative zero included, leaves its place empty: (1, 0.0004, -2)
  // gives "1,,-2".
  return rounded == 0 ? "" : NumberText(rounded);
}

// Rounds by writing the number out and reading it back; text that cannot be read leaves the value
// as it was.
float RoundedToDecimals(float value, int decimals) {
  return ParseFloat(NumberText(value, Format("F{0}", decimals))).value_or(value);
}

}  // namespace

std::string ToStringCodeCompact(const Vector3& v) {
  const std::string code = CompactText(v.x) + ',' + CompactText(v.y) + ',' + CompactText(v.z);
  return code == ",," ? "" : code;
}

std::string ToStringCode(const Vector3& v) { return Format("{0},{1},{2}", v.x, v.y, v.z); }

std::string ToStringCode(const Vector3& v, int precision) {
  return ToStringCode(
      {RoundedToDecimals(v.x, precision), RoundedToDecimals(v.y, precision), RoundedToDecimals(v.z, precision)});
}

std::string ToStringCodeRound(const Vector3& v, int x, int y, int z) {
  return Format("{0},{1},{2}", int64_t{x} + RoundToInt(v.x), int64_t{y} + RoundToInt(v.y),
                int64_t{z} + RoundToInt(v.z));
}

// The remainder folds the last eighth of a turn onto 0: a yaw of 350 is 3.9 quarters, rounds to 4
// and gives 0.
int ToDirIndex(const Vector3& v) { return RoundToInt(To90Y(v) / 90.0) % 4; }

// Coordinates must match exactly, and x is tested first, so two equal points give 2.
int ToDirIndex(const Vector3& v, const Vector3& towards) {
  if (v.x == towards.x) return v.z > towards.z ? 0 : 2;
  if (v.z == towards.z) return v.x > towards.x ? 1 : 3;
  return -1;
}

// % keeps the sign, so -90 needs the added 360 to become 270; the second % brings positive yaws
// back below 360.
int To90Y(const Vector3& v) { return (RoundToInt(v.y) % 360 + 360) % 360; }
Quaternion To90(const Vector3& v) { return Euler(0, static_cast<float>(ToDirIndex(v) * 90), 0); }

Vector3 ToRound(const Vector3& v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }

Vector3 ToPositive(const Vector3& v) {
  return {std::fmod(v.x + 720, 360.f), std::fmod(v.y + 720, 360.f), std::fmod(v.z + 720, 360.f)};
}

Quaternion ToQuaternion(const Vector3& v, int type) {
  if (type == 11) return Euler(-v.x, v.y + 180, v.z);
  if (type == 12) return Euler(-v.x, v.y - 180, v.z);
  return Euler(v);
}

Vector3 LookRotationY(const Vector3& pos, const Vector3& rot, const Vector3& lookPos) {
  return {rot.x, EulerAngles(LookRotation(pos - lookPos)).y, rot.z};
}

bool IsZero(const Vector3& v) { return glm::dot(v, v) <= 0.001f; }

bool RayIntersectionPoint(const Plane& plane, const Ray& ray, Vector3& intersectionPos) {
  // Counted in lengths of `direction`, which need not be a unit vector. A ray along the plane
  // divides by zero, and isfinite rejects the infinity or NaN that results; a negative distance
  // means the plane lies behind.
  const float distance = glm::dot(plane.point - ray.origin, plane.normal) / glm::dot(ray.direction, plane.normal);
  const bool meets = std::isfinite(distance) && distance >= 0;
  intersectionPos = meets ? ray.origin + ray.direction * distance : Vector3();
  return meets;
}

Vector3 Flattened(const Vector3& v, const Vector3& planeNormal) {
  // Only a unit normal removes exactly the part along it: (3, 4, 0) against (0, 2, 0) leaves (3,
  // 0, 0).
  const Vector3 normal = Normalized(planeNormal);
  return v - normal * glm::dot(v, normal);
}

}  // namespace Orvane::Vector3Extension

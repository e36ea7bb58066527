/*
 * Applies the Vector3Extension operations to rotations by taking their Euler angles first and,
 * where a rotation is wanted, building it again from the result.
 */
#include "framework/foundation/math/quaternion_extension.h"

#include "framework/foundation/math/vector3_extension.h"

namespace Orvane::QuaternionExtension {

using namespace Engine;

std::string ToStringCodeCompact(const Quaternion& r) {
  // Wrapping comes first so that equal turns share a code: a yaw of -90 alone becomes 270 and
  // gives "3". Any pitch or roll that survives rounding keeps the full code.
  const std::string code = Vector3Extension::ToStringCodeCompact(Vector3Extension::ToPositive(EulerAngles(r)));
  // In single precision, 90000 thousandths come to a little more than 90.
  if (code == ",90," || code == ",90.00001,") return "1";
  if (code == ",180,") return "2";
  if (code == ",270,") return "3";
  return code;
}

int ToDirIndex(const Quaternion& r) { return Vector3Extension::ToDirIndex(EulerAngles(r)); }

int ToDirIndex(const Quaternion& r, const Quaternion& towards) {
  return Vector3Extension::ToDirIndex({r.x, 0, r.z}, {towards.x, 0, towards.z});
}

int To90Y(const Quaternion& r) { return Vector3Extension::To90Y(EulerAngles(r)); }
Quaternion To90(const Quaternion& r) { return Vector3Extension::To90(EulerAngles(r)); }
Quaternion ToRound(const Quaternion& r) { return Euler(Vector3Extension::ToRound(EulerAngles(r))); }

Quaternion ToQuaternion(const Quaternion& r, int type) {
  // Other types return `r` itself, without a round trip through angles.
  return type == 11 || type == 12 ? Vector3Extension::ToQuaternion(EulerAngles(r), type) : r;
}

}  // namespace Orvane::QuaternionExtension

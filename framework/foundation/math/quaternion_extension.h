#pragma once

#include <string>

#include "engine/core/math.h"

// Vector3Extension's operations on a rotation's Euler angles.
namespace Orvane::QuaternionExtension {

// With the short codes "1", "2" and "3" for quarter turns about Y.
std::string ToStringCodeCompact(const Engine::Quaternion& r);

int ToDirIndex(const Engine::Quaternion& r);
// Compares the rotations' own x and z components, not their angles.
int ToDirIndex(const Engine::Quaternion& r, const Engine::Quaternion& towards);

int To90Y(const Engine::Quaternion& r);
Engine::Quaternion To90(const Engine::Quaternion& r);
Engine::Quaternion ToRound(const Engine::Quaternion& r);
Engine::Quaternion ToQuaternion(const Engine::Quaternion& r, int type);

}  // namespace Orvane::QuaternionExtension

#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/foundation/math/plane.h"

// Where a vector stands for a rotation it holds Euler angles. Rounding sends halves to the even neighbour.
namespace Orvane::Vector3Extension {

// The code that StringExtension::ToVector3 reads, to three decimals: "1.234,,-2", or "" for zero.
std::string ToStringCodeCompact(const Engine::Vector3& v);

// "x,y,z"
std::string ToStringCode(const Engine::Vector3& v);
std::string ToStringCode(const Engine::Vector3& v, int precision);
std::string ToStringCodeRound(const Engine::Vector3& v, int x = 0, int y = 0, int z = 0);

// The yaw in quarter turns, 0 to 3.
int ToDirIndex(const Engine::Vector3& v);
// The direction that leads from `v` to `towards`; -1 unless they share their x or their z.
int ToDirIndex(const Engine::Vector3& v, const Engine::Vector3& towards);

// The yaw in whole degrees, 0 to 359.
int To90Y(const Engine::Vector3& v);
// The yaw alone, snapped to the grid.
Engine::Quaternion To90(const Engine::Vector3& v);

Engine::Vector3 ToRound(const Engine::Vector3& v);
inline Engine::Vector3 ToIntVector3(const Engine::Vector3& v) { return ToRound(v); }

// Each angle in 0 <= angle < 360, provided that it was at least -720.
Engine::Vector3 ToPositive(const Engine::Vector3& v);

// Types 11 and 12 mirror the pitch and add or take half a turn of yaw.
Engine::Quaternion ToQuaternion(const Engine::Vector3& v, int type = 0);

// `rot` with the yaw that faces away from `lookPos`.
Engine::Vector3 LookRotationY(const Engine::Vector3& pos, const Engine::Vector3& rot, const Engine::Vector3& lookPos);

// A squared length of at most 0.001.
bool IsZero(const Engine::Vector3& v);

// False, with a zero position, when the ray runs along the plane or away from it.
bool RayIntersectionPoint(const Plane& plane, const Ray& ray, Engine::Vector3& intersectionPos);

Engine::Vector3 Flattened(const Engine::Vector3& v, const Engine::Vector3& planeNormal);
inline Engine::Vector3 FlatX(const Engine::Vector3& v) { return {0, v.y, v.z}; }
inline Engine::Vector3 FlatY(const Engine::Vector3& v) { return {v.x, 0, v.z}; }
inline Engine::Vector3 FlatZ(const Engine::Vector3& v) { return {v.x, v.y, 0}; }
inline Engine::Vector3 WithZ(const Engine::Vector3& v, float z) { return {v.x, v.y, z}; }

}  // namespace Orvane::Vector3Extension

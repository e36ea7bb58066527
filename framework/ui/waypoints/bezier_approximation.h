#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// Cubic Bezier curves as polylines.
namespace Orvane::Waypoints::BezierApproximation {

using Engine::Vector3;

Vector3 GetPoint(const Vector3& point1, const Vector3& handle1, const Vector3& point2, const Vector3& handle2, float t);

// `count` lines, and at least one; so one point more than that.
std::vector<Vector3> GetLines(const Vector3& point1, const Vector3& handle1, const Vector3& point2,
                              const Vector3& handle2, int count);

float GetLength(std::span<const Vector3> lines);
float GetLength(const Vector3& point1, const Vector3& handle1, const Vector3& point2, const Vector3& handle2,
                int linesCount);

}  // namespace Orvane::Waypoints::BezierApproximation

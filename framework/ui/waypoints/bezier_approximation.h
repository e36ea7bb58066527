#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// Cubic Bezier curves as polylines.
namespace Orvane::Waypoints::BezierApproximation {

Engine::Vector3 GetPoint(const Engine::Vector3& point1, const Engine::Vector3& handle1, const Engine::Vector3& point2,
                         const Engine::Vector3& handle2, float t);

// `count` lines, and at least one; so one point more than that.
std::vector<Engine::Vector3> GetLines(const Engine::Vector3& point1, const Engine::Vector3& handle1,
                                      const Engine::Vector3& point2, const Engine::Vector3& handle2, int count);

float GetLength(std::span<const Engine::Vector3> lines);
float GetLength(const Engine::Vector3& point1, const Engine::Vector3& handle1, const Engine::Vector3& point2,
                const Engine::Vector3& handle2, int linesCount);

}  // namespace Orvane::Waypoints::BezierApproximation

#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace Orvane {

struct CircleData {
  float x = 0, y = 0, radius = 0;
};

// Flat geometry. A Vector3 converts to the Vector2 of its x and y.
namespace CollisionUtil {

inline float Squared(float v) { return v * v; }

inline float DistanceSqr(float x1, float y1, float x2, float y2) { return Squared(x2 - x1) + Squared(y2 - y1); }
inline float DistanceSqr(Engine::Vector2 a, Engine::Vector2 b) { return DistanceSqr(a.x, a.y, b.x, b.y); }
inline float Distance(float x1, float y1, float x2, float y2) { return std::sqrt(DistanceSqr(x1, y1, x2, y2)); }

// Where the second point lies from the first: 1 to 4, counter-clockwise from +x. An axis belongs to the quadrant
// that it begins.
inline int GetQuadrant(float x1, float y1, float x2, float y2) {
  if (x2 <= x1 && y2 > y1) return 2;
  if (x2 < x1) return 3;
  return y2 < y1 ? 4 : 1;
}
inline int GetQuadrant(Engine::Vector2 a, Engine::Vector2 b) { return GetQuadrant(a.x, a.y, b.x, b.y); }

// Circles that only touch do not hit. `distSqr` is the square of the sum of the radii.
inline bool IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr) {
  return DistanceSqr(x1, y1, x2, y2) < distSqr;
}
inline bool IsHitCircleCircle(Engine::Vector2 a, Engine::Vector2 b, float distSqr) {
  return DistanceSqr(a, b) < distSqr;
}
inline bool IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2) {
  return IsHitCircleCircle(x1, y1, x2, y2, Squared(r1 + r2));
}

}  // namespace CollisionUtil
}  // namespace Orvane

#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

// Every point within `radius` of a core box. A box has no radius, a sphere's core is a point, and a capsule's core is
// a segment along its second axis.
struct Shape {
  Bounds bounds() const;
  bool hasBoxCore() const { return halfSize.x > 0 || halfSize.z > 0; }

  Vector3 center{0};
  Vector3 halfSize{0};
  float radius = 0;
  std::array<Vector3, 3> axes{Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
};

struct Separation {
  float gap;       // negative where the shapes overlap
  Vector3 normal;  // out of the obstacle
};

struct SweepHit {
  float distance;
  Vector3 normal;  // out of the obstacle
};

// In both, `round` is a point, a sphere or a capsule. A sweep goes along a unit `direction`; it passes an obstacle that
// it only runs along or leaves.
Separation Separate(const Shape& round, const Shape& obstacle);
std::optional<SweepHit> Sweep(Shape round, const Vector3& direction, float length, Shape obstacle);

bool Overlap(const Shape& a, const Shape& b);

}  // namespace Engine

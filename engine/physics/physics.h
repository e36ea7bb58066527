#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
};

// Queries see every collider where it is at that moment. Main thread only.
class Physics {
 public:
  // The nearest solid collider within a finite `length`. A ray passes through triggers and whatever it starts in.
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float length,
                                           LayerMask layers = {});
};

}  // namespace Engine

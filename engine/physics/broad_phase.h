#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

// Knows the shape of every enabled collider, and works one out again only when its transform or size has changed.
class BroadPhase {
 public:
  struct Candidate {
    Collider* collider;
    Shape shape;
  };

  enum class Kind { Solid, Trigger };

  // Replaces `found` with the colliders of that kind whose bounds reach into `area`.
  static void Find(const Bounds& area, Kind kind, std::vector<Candidate>& found);

  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  static void Invalidate(const Collider& collider);
};

}  // namespace Engine

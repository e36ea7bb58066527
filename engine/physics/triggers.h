#pragma once

#include "engine/physics/collider.h"

namespace Engine {

// Finds out who has entered and left which trigger. It asks only about visitors, so colliders at rest cost nothing.
class Triggers {
 public:
  // A visitor is a behaviour whose object's colliders set triggers off.
  static Roster<Behaviour>& visitors();

  // Ends the collider's contacts without a word.
  static void Forget(const Collider& collider);

  // For the frame loop. All exits are reported before any entry.
  static void Update();
};

}  // namespace Engine

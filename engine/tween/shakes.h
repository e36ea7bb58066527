#pragma once

#include "engine/core/math.h"

namespace Engine {

class Transform;

// Offsets that transforms carry only while a frame is drawn, so that no script builds on them and none is left behind.
class Shakes {
 public:
  // For this frame, in the space of the target's parent.
  static void Add(Transform& target, const Vector3& offset);

  // For the frame loop: after the late update, and before anything runs in the next frame.
  static void Apply();
  static void Undo();
};

}  // namespace Engine

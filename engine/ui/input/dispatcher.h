#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input/pointer_listener.h"

namespace Engine {

class Area;

// Takes the frame's touches to the areas that they land on, before anything starts or updates. Screen points are
// pixels from the bottom left.
class Dispatcher {
 public:
  // Receives whatever lands on no area.
  static void setFallThrough(Ref<SceneObject> receiver);

  // The front touchable area at that point, deaf or not.
  static Ref<Area> HitTest(Vector2 screenPoint);

  // The fingers that are down; one that is being lifted no longer counts.
  static int inputSourceCount();
  // Where that finger is or last was; zero for one never seen.
  static Vector2 TouchPosition(int finger);
  // Where the finger is that is being reported.
  static Vector2 currentPosition();

  // For the frame loop. CancelAll ends every press without a click.
  static void Dispatch();
  static void CancelAll();
  static void Clear();
};

}  // namespace Engine

#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// Scrolls the panel on its object towards a local position, by real time, and disables itself on arrival.
class PanelSpring : public Behaviour {
 public:
  // Adds the component when the object lacks it, and empties `onFinished`. The distance left shrinks by a factor of e
  // `strength` times a second.
  static PanelSpring& Begin(SceneObject& object, const Vector3& target, float strength);

  Signal<> onFinished;

 private:
  void Update() override;

  Vector2 target_;
  float strength_ = 8;
};

}  // namespace Engine

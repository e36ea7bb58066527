#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// Carries its object through the XY plane in fixed steps. Nothing stops it, but its colliders set triggers off.
class Body2D : public Behaviour {
 public:
  static void Describe(Fields<Body2D>& fields);

  // For the frame loop, after each fixed update.
  static void StepAll();

  Vector2 velocity{0};        // units a second
  float angularVelocity = 0;  // degrees a second about Z

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Step();

  RosterSeat seat_;
  RosterSeat visitorSeat_;
};

}  // namespace Engine

#pragma once

#include "engine/physics/body_2d.h"
#include "framework/ui/waypoints/waypoints_mover.h"

namespace Orvane::Waypoints {

// Follows its path by the velocity of its object's Body2D, in fixed steps.
class Rigidbody2DMover : public WaypointsMover {
 public:
  static void Describe(Engine::Fields<Rigidbody2DMover>& fields);

  float rotationSpeed = 10;  // degrees a second, for each degree that it is off

 private:
  void Wake() override;
  void Update() override {}
  void FixedUpdate() override;

  void StopRunning() override;
  void OnPause() override { Halt(); }
  void SetRotationAngle(float angle) override;
  void UpdatePoint(const Engine::Vector3& point) override;
  double clock() const override { return fixedTime_; }

  void Halt();

  Engine::Ref<Engine::Body2D> rb_;
  double fixedTime_ = 0;
};

}  // namespace Orvane::Waypoints

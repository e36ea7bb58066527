#include "framework/ui/waypoints/rigidbody_2d_mover.h"

#include "engine/core/time.h"

namespace Orvane::Waypoints {

using namespace Engine;

void Rigidbody2DMover::Describe(Fields<Rigidbody2DMover>& fields) {
  fields.Inherit<WaypointsMover>().Add("rotationSpeed", &Rigidbody2DMover::rotationSpeed);
}

void Rigidbody2DMover::Wake() {
  rb_ = GetComponent<Body2D>();
  WaypointsMover::Wake();
}

void Rigidbody2DMover::FixedUpdate() {
  fixedTime_ += Time::kFixedDeltaTime;
  Step();
}

// The body has yet to take the step that ends on the waypoint.
void Rigidbody2DMover::StopRunning() {
  WaypointsMover::StopRunning();
  transform().setPosition(transform().position() + Vector3(rb_->velocity * Time::kFixedDeltaTime, 0));
  Halt();
}

void Rigidbody2DMover::SetRotationAngle(float angle) {
  float turn = angle - transform().eulerAngles().z;
  if (turn <= -180) turn += 360;
  rb_->angularVelocity = std::abs(turn) < 0.1f ? 0 : turn * rotationSpeed;
}

void Rigidbody2DMover::UpdatePoint(const Vector3& point) {
  rb_->velocity = Vector2(point - transform().position()) / Time::kFixedDeltaTime;
}

void Rigidbody2DMover::Halt() {
  rb_->velocity = Vector2(0);
  rb_->angularVelocity = 0;
}

}  // namespace Orvane::Waypoints

/*
 * Enters colliders in the broad phase while they are enabled, and turns the fields of boxes and
 * spheres into world-space shapes. A setter stores its value and then reports the change through
 * Invalidate, while disabling also drops the collider's trigger contacts.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/broad_phase.h"
#include "engine/physics/triggers.h"

namespace Engine {

void Collider::Describe(Fields<Collider>& fields) {
  fields.Add("center", &Collider::center_).Add("isTrigger", &Collider::isTrigger_);
}

void Collider::OnEnable() { BroadPhase::Add(*this); }

void Collider::OnDisable() {
  BroadPhase::Remove(*this);
  Triggers::Forget(*this);
}

void Collider::Invalidate() { BroadPhase::Invalidate(*this); }

void BoxCollider::Describe(Fields<BoxCollider>& fields) { fields.Inherit<Collider>().Add("size", &BoxCollider::size_); }

// The absolute value keeps half sizes positive under a mirroring scale: size 1 at scale -2 gives a
// half size of 1.
Shape BoxCollider::shape() const {
  const Quaternion rotation = transform().rotation();
  return {.center = transform().TransformPoint(center()),
          .halfSize = glm::abs(size_ * transform().lossyScale()) * 0.5f,
          .axes = {rotation * kRight, rotation * kUp, rotation * kForward}};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Inherit<Collider>().Add("radius", &SphereCollider::radius_);
}

Shape SphereCollider::shape() const {
  const Vector3 scale = glm::abs(transform().lossyScale());
  return {.center = transform().TransformPoint(center()), .radius = radius_ * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace Engine

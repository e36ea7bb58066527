/*
 * Moves an upright capsule among solid colliders. A move finds the obstacles near its whole path,
 * lets a CapsuleWalk work out the slide, shifts the transform by the result and then tells the
 * object's listeners what was touched. While enabled, the mover is also on the roster of trigger
 * visitors.
 */
#include "engine/physics/character_mover.h"

#include <algorithm>

#include "engine/physics/capsule_walk.h"
#include "engine/physics/triggers.h"

namespace Engine {
namespace {

// Kept from move to move for their memory.
std::vector<BroadPhase::Candidate> obstacles;
std::vector<CapsuleWalk::Touch> spareTouches;

}  // namespace

void CharacterMover::Describe(Fields<CharacterMover>& fields) {
  fields.Inherit<Collider>()
      .Add("radius", &CharacterMover::radius_)
      .Add("height", &CharacterMover::height_)
      .Add("slopeLimit", &CharacterMover::slopeLimit);
}

void CharacterMover::Move(const Vector3& motion) {
  if (!isActiveAndEnabled()) return;
  const Shape capsule = shape();
  BroadPhase::Find(CapsuleWalk::Reach(capsule, motion), BroadPhase::Kind::Solid, obstacles);
  std::erase_if(obstacles, [&](const auto& obstacle) { return obstacle.collider->transform().IsChildOf(transform()); });

  // Borrowed, since a listener may move a mover again.
  std::vector<CapsuleWalk::Touch> touches = std::move(spareTouches);
  // The vector still holds the touches of the move before, since it is handed back unemptied.
  touches.clear();
  CapsuleWalk walk(capsule, slopeLimit, obstacles, touches);
  walk.Move(motion);
  // Adds a displacement, because the capsule's center may lie off the object's origin.
  transform().setPosition(transform().position() + (walk.center() - capsule.center));
  isGrounded_ = walk.isGrounded();

  for (const auto& [collider, normal] : touches) {
    // A listener called earlier in this loop may have ended a collider that comes later.
    if (collider->isAlive()) sceneObject().Notify(&MoverListener::OnMoverContact, MoverContact{*collider, normal});
  }
  spareTouches = std::move(touches);
}

// The axes stay those of the world, so turning the object never tilts the capsule. Height 2 and
// radius 0.5 at scale 1 leave a half segment of 2 / 2 - 0.5 = 0.5; at zero the capsule is a
// sphere.
Shape CharacterMover::shape() const {
  const Vector3 scale = glm::abs(transform().lossyScale());
  const float radius = radius_ * std::max(scale.x, scale.z);
  return {.center = transform().TransformPoint(center()),
          .halfSize = {0, std::max(0.0f, height_ * scale.y / 2 - radius), 0},
          .radius = radius};
}

void CharacterMover::OnEnable() {
  Collider::OnEnable();
  Triggers::visitors().Join(*this, seat_);
}

void CharacterMover::OnDisable() {
  Triggers::visitors().Leave(seat_);
  Collider::OnDisable();
  isGrounded_ = false;
}

}  // namespace Engine

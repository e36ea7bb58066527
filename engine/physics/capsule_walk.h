#pragma once

#include <span>

#include "engine/physics/broad_phase.h"

namespace Engine {

// The geometry of one move of an upright capsule among solid colliders.
//
// The capsule is swept a thin skin smaller than it is, and stops that far short of what it hits. So it rests exactly on
// the ground, while the swept shape clears the edges where two cubes meet.
class CapsuleWalk {
 public:
  struct Touch {
    Collider* collider;
    Vector3 normal;
  };

  // Every collider that the move might reach lies in here.
  static Bounds Reach(const Shape& capsule, const Vector3& motion);

  // Adds each collider that it touches to `touches`, once.
  CapsuleWalk(const Shape& capsule, float slopeLimit, std::span<const BroadPhase::Candidate> obstacles,
              std::vector<Touch>& touches);

  void Move(const Vector3& motion);

  const Vector3& center() const { return capsule_.center; }
  bool isGrounded() const { return isGrounded_; }

 private:
  bool IsGround(const Vector3& normal) const { return normal.y >= leastGroundNormal_; }

  void StepOutOfObstacles();
  void MoveAcross(Vector3 motion);
  void MoveVertically(Vector3 motion);
  void FeelForGround();
  std::optional<Vector3> Advance(Vector3& motion);
  void Record(Collider* collider, const Vector3& normal);

  Shape capsule_;
  const float leastGroundNormal_;
  const std::span<const BroadPhase::Candidate> obstacles_;
  std::vector<Touch>& touches_;
  bool isGrounded_ = false;
};

}  // namespace Engine

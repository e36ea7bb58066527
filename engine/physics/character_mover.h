#pragma once

#include "engine/physics/collider.h"

namespace Engine {

struct MoverContact {
  Collider& collider;
  Vector3 normal;  // out of the collider
};

// For the behaviours of a mover's object: once for each solid collider that a Move touched, the ground included.
class MoverListener {
 public:
  virtual void OnMoverContact(const MoverContact& contact) = 0;

 protected:
  ~MoverListener() = default;
};

// An upright capsule that a script moves, and which slides along solid colliders. It walks on what is no steeper than
// `slopeLimit`, and never climbs or rests on anything steeper. Setting its transform puts it anywhere at once.
class CharacterMover : public Collider {
 public:
  static void Describe(Fields<CharacterMover>& fields);

  // In world units, and safe at any length. Contacts are reported after the object has moved.
  void Move(const Vector3& motion);

  // Whether the last Move ended on the ground.
  bool isGrounded() const { return isGrounded_; }

  float radius() const { return radius_; }
  void setRadius(float radius) { Reshape(radius_, radius); }

  // From tip to tip.
  float height() const { return height_; }

  Shape shape() const override;

  float slopeLimit = 45;  // degrees

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  bool isGrounded_ = false;
  RosterSeat seat_;
};

}  // namespace Engine

#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;

// For the behaviours of a trigger's object, and of the object that enters it. Only a CharacterMover, or a collider
// beside a Body2D, sets a trigger off. Contacts follow from where the colliders are after the frame's clips, however
// they got there; disabling or destroying either one ends a contact without an exit.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

// A volume that follows its transform: solid, or a trigger. One on the layer "UI" takes no part in physics.
class Collider : public Behaviour {
 public:
  static void Describe(Fields<Collider>& fields);

  bool isTrigger() const { return isTrigger_; }

  // In the object's own space, as the sizes are.
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& center) { Reshape(center_, center); }

  // In world space, worked out afresh.
  virtual Shape shape() const = 0;
  Bounds bounds() const { return shape().bounds(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  void Reshape(T& field, const T& value) {
    field = value;
    Invalidate();
  }

 private:
  friend class BroadPhase;

  void Invalidate();

  Vector3 center_{0};
  bool isTrigger_ = false;
  int slot_ = -1;  // in the broad phase, while enabled
};

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  const Vector3& size() const { return size_; }
  void setSize(const Vector3& size) { Reshape(size_, size); }

  Shape shape() const override;

 private:
  Vector3 size_{1};
};

// Stays round under an uneven scale, by the largest axis.
class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float radius() const { return radius_; }
  void setRadius(float radius) { Reshape(radius_, radius); }

  Shape shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace Engine

#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// Where a scene object is. Values are in world space unless their names say local.
class Transform final : public Component {
 public:
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void setLocalPosition(const Vector3& position) { Change(localPosition_, position); }
  void setLocalRotation(const Quaternion& rotation) { Change(localRotation_, rotation); }
  void setLocalScale(const Vector3& scale) { Change(localScale_, scale); }
  void setLocalEulerAngles(const Vector3& angles) { setLocalRotation(Euler(angles)); }

  Vector3 position() const { return localToWorld()[3]; }
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void setPosition(const Vector3& position);
  void setRotation(const Quaternion& rotation);
  void setEulerAngles(const Vector3& angles) { setRotation(Euler(angles)); }

  // The product of the scales up the hierarchy; exact unless a turned object lies under an uneven scale.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 forward() const { return rotation() * kForward; }

  const Matrix4& localToWorld() const {
    if (stale_) Refresh();
    return localToWorld_;
  }
  Vector3 TransformPoint(const Vector3& local) const { return localToWorld() * Vector4(local, 1); }

  // An axis of scale zero gives zero.
  Vector3 InverseTransformPoint(const Vector3& world) const;

  // Changes whenever localToWorld may have, and is never 0, so that a system can keep what it derived from that.
  uint32_t version() const {
    if (stale_) Refresh();
    return version_;
  }

  // Empty at the top of a scene or a template.
  Ref<Transform> parent() const;
  void SetParent(Ref<Transform> parent, bool keepWorldPlacement = true);

  // True for the transform itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const;
  Transform& GetChild(int index) const;

  // A copy of the list, so the hierarchy may change while it is walked.
  std::vector<Ref<Transform>> children() const;

  // A child by name, or a descendant by "a/b/c", active or not.
  Ref<Transform> Find(std::string_view path) const;

 private:
  friend class SceneObject;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkStale();
  }

  const Transform* above() const;
  void MarkStale();
  void Refresh() const;

  mutable bool stale_ = true;
  mutable uint32_t version_ = 0;
  mutable Matrix4 localToWorld_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1};
};

}  // namespace Engine

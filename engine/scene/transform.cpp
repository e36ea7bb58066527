/*
 * Stores placement relative to the parent and derives world values on demand. A local change marks
 * the transform and everything beneath it stale; the next read of the matrix or version refreshes
 * it, along with any stale ancestors. World setters convert to local values and take the same
 * path. World rotation and scale skip the matrix and walk up the parents instead.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Works per axis, so one flattened axis leaves the others intact: (6, 4, 5) by (2, 0, 1) gives (3,
// 0, 5).
Vector3 DivideOrZero(Vector3 value, const Vector3& divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

}  // namespace

Quaternion Transform::rotation() const { return above() ? above()->rotation() * localRotation_ : localRotation_; }
Vector3 Transform::lossyScale() const { return above() ? above()->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const Vector3& position) {
  setLocalPosition(above() ? above()->InverseTransformPoint(position) : position);
}

void Transform::setRotation(const Quaternion& rotation) {
  // Normalized so that rounding in the product does not leave the quaternion off unit length.
  setLocalRotation(above() ? glm::normalize(Inverse(above()->rotation()) * rotation) : rotation);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 inParent = above() ? above()->InverseTransformPoint(world) : world;
  // Undoes the parents first, then this position, rotation and scale. Unrotated, with x at 10 and
  // scale 2, x 16 becomes (16 - 10) / 2 = 3.
  return DivideOrZero(Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Ref<Transform> Transform::parent() const { return const_cast<Transform*>(above()); }

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlacement) {
  if (parent.get() == above()) return;
  // IsChildOf holds for the transform itself, so this refuses self-parenting too, before anything
  // has changed.
  if (parent && parent->IsChildOf(*this)) throw std::logic_error(name() + " cannot become a child of its own child.");
  if (keepWorldPlacement) {
    // All three are worked out before any is set, since each depends on the old values.
    const Vector3 position = parent ? parent->InverseTransformPoint(this->position()) : this->position();
    const Quaternion rotation = parent ? Inverse(parent->rotation()) * this->rotation() : this->rotation();
    localScale_ = parent ? DivideOrZero(lossyScale(), parent->lossyScale()) : lossyScale();
    localPosition_ = position;
    localRotation_ = rotation;
  }
  sceneObject().MoveUnder(parent ? parent->sceneObject() : SceneObject::Root(SceneObject::Realm::Scene));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (above() && above()->IsChildOf(ancestor));
}

int Transform::childCount() const { return static_cast<int>(sceneObject().children_.size()); }
Transform& Transform::GetChild(int index) const { return sceneObject().children_.at(index)->transform(); }

std::vector<Ref<Transform>> Transform::children() const {
  std::vector<Ref<Transform>> children;
  children.reserve(childCount());
  for (const auto& child : sceneObject().children_) children.emplace_back(child->transform());
  return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const SceneObject* at = &sceneObject();
  for (const std::string_view name : Split(path, "/")) {
    const auto child = std::ranges::find(at->children_, name, &SceneObject::name);
    if (child == at->children_.end()) return nullptr;
    at = child->get();
  }
  return at->transform();
}

const Transform* Transform::above() const {
  // A root counts as no parent, so a top-level object's local values are its world values.
  const SceneObject* parent = sceneObject().parent_;
  return parent && !parent->isRoot_ ? &parent->transform() : nullptr;
}

// Everything beneath a stale transform is stale already.
void Transform::MarkStale() {
  // Stopping here is enough because Refresh reads the parent's matrix through localToWorld, which
  // refreshes stale ancestors: no transform is fresh below a stale one.
  if (stale_) return;
  stale_ = true;
  for (const auto& child : sceneObject().children_) child->transform().MarkStale();
}

void Transform::Refresh() const {
  localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
  if (const Transform* parent = above()) localToWorld_ = parent->localToWorld() * localToWorld_;
  stale_ = false;
  // Unsigned overflow wraps to 0, which max turns into 1: after 4294967295 comes 1.
  version_ = std::max(version_ + 1, 1u);
}

}  // namespace Engine

#pragma once

#include "framework/foundation/scene/scene_object_extension.h"

// Positions and rotations are in world space unless their names say local.
namespace Orvane::TransformExtension {
namespace Detail {

inline Engine::Vector3 With(Engine::Vector3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace Detail

using Target = Engine::Ref<Engine::Transform>;

using ComponentExtension::Get;
using ComponentExtension::GetAll;
using ComponentExtension::GetComponentInParent;
using ComponentExtension::GetFirst;
using ComponentExtension::GetOrAddComponent;
using ComponentExtension::Has;

// These compare with the object's state in the hierarchy, so under an inactive parent they never clear its own flag.
void ToggleActive(Target t, bool active);
void ToggleActive(Target t);
void ToggleItems(const auto& items, int index, bool onlyOne = true, bool reversed = false) {
  for (int i = 0; i < std::ssize(items); ++i) {
    ToggleActive(items[i], SceneObjectExtension::IsItemShown(i, index, onlyOne, reversed));
  }
}

// Of the object and all its descendants, active or not.
void SetLayer(Target t, int layer);

inline void SetPositionX(Target t, float v) { t->setPosition(Detail::With(t->position(), 0, v)); }
inline void SetPositionY(Target t, float v) { t->setPosition(Detail::With(t->position(), 1, v)); }
inline void SetPositionZ(Target t, float v) { t->setPosition(Detail::With(t->position(), 2, v)); }
inline void AddPosition(Target t, const Engine::Vector3& v) { t->setPosition(t->position() + v); }
inline void AddPositionX(Target t, float v) { AddPosition(t, Detail::With({}, 0, v)); }
inline void AddPositionY(Target t, float v) { AddPosition(t, Detail::With({}, 1, v)); }
inline void AddPositionZ(Target t, float v) { AddPosition(t, Detail::With({}, 2, v)); }

inline void SetLocalPositionX(Target t, float v) { t->setLocalPosition(Detail::With(t->localPosition(), 0, v)); }
inline void SetLocalPositionY(Target t, float v) { t->setLocalPosition(Detail::With(t->localPosition(), 1, v)); }
inline void SetLocalPositionZ(Target t, float v) { t->setLocalPosition(Detail::With(t->localPosition(), 2, v)); }
inline void AddLocalPosition(Target t, const Engine::Vector3& v) { t->setLocalPosition(t->localPosition() + v); }
inline void AddLocalPositionX(Target t, float v) { AddLocalPosition(t, Detail::With({}, 0, v)); }
inline void AddLocalPositionY(Target t, float v) { AddLocalPosition(t, Detail::With({}, 1, v)); }
inline void AddLocalPositionZ(Target t, float v) { AddLocalPosition(t, Detail::With({}, 2, v)); }

inline void SetLocalScaleX(Target t, float v) { t->setLocalScale(Detail::With(t->localScale(), 0, v)); }
inline void SetLocalScaleY(Target t, float v) { t->setLocalScale(Detail::With(t->localScale(), 1, v)); }
inline void SetLocalScaleZ(Target t, float v) { t->setLocalScale(Detail::With(t->localScale(), 2, v)); }
inline void AddLocalScale(Target t, const Engine::Vector3& v) { t->setLocalScale(t->localScale() + v); }
inline void AddLocalScaleX(Target t, float v) { AddLocalScale(t, Detail::With({}, 0, v)); }
inline void AddLocalScaleY(Target t, float v) { AddLocalScale(t, Detail::With({}, 1, v)); }
inline void AddLocalScaleZ(Target t, float v) { AddLocalScale(t, Detail::With({}, 2, v)); }

inline void SetRotationX(Target t, float v) { t->setEulerAngles(Detail::With(t->eulerAngles(), 0, v)); }
inline void SetRotationY(Target t, float v) { t->setEulerAngles(Detail::With(t->eulerAngles(), 1, v)); }
inline void SetRotationZ(Target t, float v) { t->setEulerAngles(Detail::With(t->eulerAngles(), 2, v)); }

// The rotation that would face the target; the identity when that is very near.
Engine::Quaternion LookRotation(Target t, const Engine::Vector3& targetPos);

// The position plus the centre of its sphere collider, or else of its box collider, neither turned nor scaled.
Engine::Vector3 GetCenterPosition(Target t);

// The clips of its animation component.
std::vector<std::string> GetAnimationNames(Target t);

}  // namespace Orvane::TransformExtension

#include "framework/foundation/scene/transform_extension.h"

namespace Orvane::TransformExtension {

using namespace Engine;

void ToggleActive(Target t, bool active) {
  if (t->sceneObject().activeInHierarchy() != active) t->sceneObject().SetActive(active);
}

void ToggleActive(Target t) { ToggleActive(t, !t->sceneObject().activeInHierarchy()); }

void SetLayer(Target t, int layer) {
  t->sceneObject().Search([&](SceneObject& found) { return found.setLayer(layer), false; }, true);
}

Quaternion LookRotation(Target t, const Vector3& targetPos) {
  constexpr float kLeastSquaredDistance = 0.1f;
  const Vector3 offset = targetPos - t->position();
  return glm::dot(offset, offset) > kLeastSquaredDistance ? Engine::LookRotation(offset, t->up()) : Quaternion();
}

}  // namespace Orvane::TransformExtension

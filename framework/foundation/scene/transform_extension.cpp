/*
 * Helpers that act on a scene object through its transform: switching it on or off, setting the
 * layer of its subtree, and working out its facing, centre or clip names. They keep no state
 * between calls, and the target must be live.
 */
#include "framework/foundation/scene/transform_extension.h"

#include "engine/animation/clip_animation.h"
#include "engine/physics/collider.h"

namespace Orvane::TransformExtension {

using namespace Engine;

void ToggleActive(Target t, bool active) {
  if (t->sceneObject().activeInHierarchy() != active) t->sceneObject().SetActive(active);
}

void ToggleActive(Target t) { ToggleActive(t, !t->sceneObject().activeInHierarchy()); }

void SetLayer(Target t, int layer) {
  // The callback answers false for each object, so the search finds no match and goes on through
  // the whole hierarchy.
  t->sceneObject().Search([&](SceneObject& found) { return found.setLayer(layer), false; }, true);
}

Quaternion LookRotation(Target t, const Vector3& targetPos) {
  constexpr float kLeastSquaredDistance = 0.1f;
  const Vector3 offset = targetPos - t->position();
  // The limit applies to the squared length, so targets within about 0.32 units count as too near.
  return glm::dot(offset, offset) > kLeastSquaredDistance ? Engine::LookRotation(offset, t->up()) : Quaternion();
}

Vector3 GetCenterPosition(Target t) {
  if (const auto sphere = t->GetComponent<SphereCollider>()) return t->position() + sphere->center();
  if (const auto box = t->GetComponent<BoxCollider>()) return t->position() + box->center();
  return t->position();
}

std::vector<std::string> GetAnimationNames(Target t) {
  std::vector<std::string> names;
  if (const auto animation = t->GetComponent<ClipAnimation>()) {
    for (const ClipState& state : animation->states()) names.push_back(state.name());
  }
  return names;
}

}  // namespace Orvane::TransformExtension

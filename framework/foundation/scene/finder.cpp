/*
 * Collects the transforms of tagged objects from a search of the scene.
 */
#include "framework/foundation/scene/finder.h"

#include "engine/scene/scene.h"

namespace Orvane::Finder {

using namespace Engine;

std::vector<Ref<Transform>> GetTransformWithTag(std::string_view tag, Ref<Transform> parent) {
  std::vector<Ref<Transform>> found;
  for (const Ref<SceneObject>& object : Scene::FindAllWithTag(tag)) {
    // A null `parent` turns the filter off; it does not ask for objects without a parent.
    if (!parent || object->transform().parent() == parent) found.emplace_back(object->transform());
  }
  return found;
}

}  // namespace Orvane::Finder

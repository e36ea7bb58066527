/*
 * Sets the layer through Search, with a visitor that returns false each time so that no match ends
 * the walk.
 */
#include "framework/foundation/scene/scene_object_extension.h"

namespace Orvane::SceneObjectExtension {

void SetLayer(ObjectRef object, int layer) {
  object->Search([&](Engine::SceneObject& found) { return found.setLayer(layer), false; });
}

}  // namespace Orvane::SceneObjectExtension

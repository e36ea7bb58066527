#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// A copy of the template beneath `parent`, at its origin or anchor, unturned and at scale one. Whatever in it was on
// the default layer takes the parent's.
SceneObject& AddUiChild(SceneObject& parent, const SceneObject& original);

// Moves whatever is on the default layer, of the object and its descendants, to that one.
void AdoptLayer(SceneObject& top, int layer);

}  // namespace Engine

#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// A copy of the template beneath `parent`, at its origin or anchor, unturned and at scale one. Whatever in it was on
// the default layer takes the parent's.
SceneObject& AddUiChild(SceneObject& parent, const SceneObject& original);

}  // namespace Engine

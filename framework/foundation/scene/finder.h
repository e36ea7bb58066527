#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane::Finder {

// Of all active objects with the tag; with a `parent`, only of its direct children.
std::vector<Engine::Ref<Engine::Transform>> GetTransformWithTag(std::string_view tag,
                                                                Engine::Ref<Engine::Transform> parent = nullptr);

}  // namespace Orvane::Finder

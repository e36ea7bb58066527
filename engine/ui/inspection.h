#pragma once

#include "engine/ui/controls/button.h"

namespace Engine {

// What a player can see and press, for tools and tests. Area::screenCenter says where to touch.

// The text of every visible label that has one, without colour codes, from the back to the front.
std::vector<std::string> VisibleTexts();

// The visible, enabled buttons and toggles on `top` and beneath it, in the order of the hierarchy.
std::vector<Ref<Button>> UsableButtons(const SceneObject& top);

}  // namespace Engine

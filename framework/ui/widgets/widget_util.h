#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/foundation/scene/scene_object_extension.h"

namespace Engine {
class Area;
class ScrollView;
class ValueAnimator;
}  // namespace Engine

// Operations on trees of widgets.
namespace Orvane::WidgetUtil {

// Both look at `root`, active or not, and at its active descendants; they give nothing in place of an empty list.
// The animator that ends last comes first.
std::optional<std::vector<Engine::Ref<Engine::ValueAnimator>>> GetTweeners(const Engine::SceneObject& root);
std::optional<std::vector<Engine::Ref<Engine::Area>>> GetWidgetRects(const Engine::SceneObject& root);

// Scrolls at once until the point of the world is in the middle, or the content's end is reached.
void CenterOn(Engine::ScrollView& scrollView, const Engine::Vector3& point);
void CenterOn(Engine::ScrollView& scrollView, const Engine::Transform& target);

// Of two buttons or objects, shows the first for off and the second for on. Missing ones are skipped.
void ToggleButton(const auto& items, bool isOn) {
  for (size_t i = 0; i < 2 && i < std::size(items); ++i) {
    if (items[i]) SceneObjectExtension::ToggleActive(items[i], isOn == (i == 1));
  }
}

// Missing objects are skipped.
void SetAllActive(std::span<const Engine::Ref<Engine::SceneObject>> objects, bool active);

}  // namespace Orvane::WidgetUtil

#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "framework/foundation/scene/scene_object_extension.h"

namespace Engine {
class Image;
class Label;
class Texture;
}  // namespace Engine

// Operations on single widgets and controls, and on lists of them.
namespace Orvane::WidgetExtension {

using SceneObjectExtension::GetOrAddComponent;
using SceneObjectExtension::ToggleItems;

// Sets the flag of the widget's own object.
inline void ToggleActive(ObjectRef ui, bool active) { ui->SetActive(active); }
// Activates the object unless it is active in the hierarchy, so one beneath an inactive parent is never deactivated.
inline void ToggleActive(ObjectRef ui) { ui->SetActive(!ui->activeInHierarchy()); }

// Changes nothing when the atlas lacks the name.
void ChangeSprite(Engine::Image& sprite, std::string_view spriteName, bool pixelPerfect);

// A copy of the sprite's pixels; without `useAlpha`, the fully transparent ones are opaque white. Null when the image
// shows no sprite.
std::shared_ptr<Engine::Texture> ToTexture2D(const Engine::Image& sprite, bool useAlpha);

void SetText(std::span<const Engine::Ref<Engine::Label>> items, std::string_view text);

}  // namespace Orvane::WidgetExtension

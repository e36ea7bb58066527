/*
 * Lists the texts and buttons in sight by walking the live interface. Both lists rest on
 * IsInSight, which compares an area's world box with the screen and its panel's clip.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/layout/ui_root.h"
#include "engine/ui/text/label.h"

namespace Engine {
namespace {

// Visible, and neither clipped away nor off the screen.
bool IsInSight(const Area& area) {
  if (!area.isVisible()) return false;
  const auto boxOf = [](const Area& of) {
    const std::array<Vector3, 4> corners = of.worldCorners();
    // The two opposite corners enter as empty rectangles, so their order does not matter, as when
    // an area is mirrored.
    return Enclosing({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
  };
  const Rect screen = boxOf(*area.root());
  // A panel without a clip falls back to the screen. With a screen from 0 to 80 and a clip from 40
  // to 100 across, only 40 to 80 counts.
  return Overlap(boxOf(area), Intersection(screen, area.panel()->worldClip().value_or(screen)));
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (UiRoot* root : UiRoot::all()) {
    for (Panel* panel : root->panels()) {
      for (Area* area : panel->members()) {
        const auto* label = dynamic_cast<Label*>(area);
        // A label with zero alpha has text but shows nothing, so it is left out.
        if (!label || label->text().empty() || label->color().a <= 0 || !IsInSight(*label)) continue;
        texts.push_back(TextLayout::PlainText(label->text()));
      }
    }
  }
  return texts;
}

std::vector<Ref<Button>> UsableButtons(const SceneObject& top) {
  std::vector<Ref<Button>> buttons = top.GetComponentsInChildren<Button>();
  std::erase_if(buttons, [](const Ref<Button>& button) {
    const Ref<Area> area = button->area();
    return !button->isEnabled() || !area || !IsInSight(*area) || area->isDeaf();
  });
  return buttons;
}

}  // namespace Engine

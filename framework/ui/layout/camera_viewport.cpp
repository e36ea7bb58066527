/*
 * Turns the pixel area of the matching rule into the fractions the camera's rect is given in, and
 * leaves the camera as it was when no rule matches.
 */
#include "framework/ui/layout/camera_viewport.h"

#include <algorithm>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "framework/ui/layout/viewport_config.h"

namespace Orvane {

using namespace Engine;

namespace {

bool Matches(const ViewportRule& rule, Vector2 screen) {
  if (Vector2(rule.width, rule.height) == screen) return true;
  return rule.orientation == ViewportOrientation::Both && Vector2(rule.height, rule.width) == screen;
}

Rect ViewportOf(const ViewportRule& rule, Vector2 screen) {
  const Rect& area = rule.offset;
  if (rule.isScale) return area;

  // An axis that the area covers in full keeps its 0 and 1.
  Rect viewport{0, 0, 1, 1};
  if (area.x > 0 || area.width < screen.x) {
    viewport.x = area.x / screen.x;
    viewport.width = area.width / screen.x;
  }
  if (area.y > 0 || area.height < screen.y) {
    // The rule counts y from the top and the viewport from the bottom. On a screen 1000 high, an
    // area at y 100 with height 700 ends at 800, which gives y 0.2 and height 0.7.
    viewport.y = (screen.y - area.yMax()) / screen.y;
    viewport.height = area.height / screen.y;
  }
  return viewport;
}

}  // namespace

void CameraViewport::Wake() {
  const Vector2 screen(Application::screenSize().width, Application::screenSize().height);
  const std::vector<ViewportRule>& rules = ViewportConfig::instance().rules;
  const auto rule = std::ranges::find_if(rules, [&](const ViewportRule& each) { return Matches(each, screen); });
  if (rule != rules.end()) GetComponent<Camera>()->rect = ViewportOf(*rule, screen);
}

}  // namespace Orvane

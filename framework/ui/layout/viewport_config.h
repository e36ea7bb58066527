#pragma once

#include <string>
#include <vector>

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

enum class ViewportOrientation { Both, Portrait, Landscape };

// The part of the screen that is drawn on, for screens of exactly one size.
struct ViewportRule {
  static void Describe(Engine::Fields<ViewportRule>& fields) {
    fields.Add("name", &ViewportRule::name)
        .Add("width", &ViewportRule::width)
        .Add("height", &ViewportRule::height)
        .Add("orientation", &ViewportRule::orientation)
        .Add("offset", &ViewportRule::offset)
        .Add("isScale", &ViewportRule::isScale);
  }

  std::string name;
  float width = 0, height = 0;                                  // pixels
  ViewportOrientation orientation = ViewportOrientation::Both;  // Both matches the screen turned, too
  Engine::Rect offset;                                          // pixels from the top left
  bool isScale = false;                                         // `offset` is the viewport itself, in fractions
};

class ViewportConfig : public SingletonSO<ViewportConfig> {
 public:
  static void Describe(Engine::Fields<ViewportConfig>& fields) { fields.Add("rules", &ViewportConfig::rules); }

  std::vector<ViewportRule> rules;
};

}  // namespace Orvane

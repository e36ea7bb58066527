#pragma once

#include "engine/ui/text/label.h"

namespace Orvane {

// A label that records which UITextStyle it was authored in. It is drawn by its own fields alone.
class UIStylizedLabel : public Engine::Label {
 public:
  static void Describe(Engine::Fields<UIStylizedLabel>& fields) {
    fields.Inherit<Label>()
        .Add("styleName", &UIStylizedLabel::styleName)
        .Add("ignoreChangedStyleProperty", &UIStylizedLabel::ignoreChangedStyleProperty);
  }

  // Styles are applied while authoring, so the running game has nothing to check.
  void CheckStyle() {}

  std::string styleName;
  bool ignoreChangedStyleProperty = false;
};

}  // namespace Orvane

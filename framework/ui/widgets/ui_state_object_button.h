#pragma once

#include "engine/ui/controls/button.h"

namespace Orvane {

// A button that shows one object for each of its states; the normal one stands in for any that is missing.
class UIStateObjectButton : public Engine::Button {
 public:
  static void Describe(Engine::Fields<UIStateObjectButton>& fields);

  void SetState(State state, bool immediate) override;

  Engine::Ref<Engine::SceneObject> normalWidget, hoverWidget, pressedWidget, disabledWidget;
};

}  // namespace Orvane

#pragma once

#include "engine/ui/controls/button.h"

namespace Orvane {

// A button that shows one object while it can be used and another while it cannot. Both are optional.
class UIStateButton : public Engine::Button {
 public:
  static void Describe(Engine::Fields<UIStateButton>& fields);

  void SetState(State state, bool immediate) override;

  Engine::Ref<Engine::SceneObject> normalWidget, disabledWidget;

 protected:
  void OnDisable() override;
};

}  // namespace Orvane

#include "framework/ui/widgets/ui_state_object_button.h"

#include "framework/ui/widgets/widget_util.h"

namespace Orvane {

using namespace Engine;

void UIStateObjectButton::Describe(Fields<UIStateObjectButton>& fields) {
  fields.Inherit<Button>()
      .Add("normalWidget", &UIStateObjectButton::normalWidget)
      .Add("hoverWidget", &UIStateObjectButton::hoverWidget)
      .Add("pressedWidget", &UIStateObjectButton::pressedWidget)
      .Add("disabledWidget", &UIStateObjectButton::disabledWidget);
}

void UIStateObjectButton::SetState(State state, bool immediate) {
  Button::SetState(state, immediate);
  const std::array byState{normalWidget, hoverWidget, pressedWidget, disabledWidget};
  WidgetUtil::SetAllActive(byState, false);

  const auto index = static_cast<size_t>(state);
  if (index >= byState.size()) return;
  if (const Ref<SceneObject> shown = byState[index] ? byState[index] : normalWidget) shown->SetActive(true);
}

}  // namespace Orvane

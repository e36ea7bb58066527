#include "framework/ui/widgets/ui_state_button.h"

#include "engine/ui/animators/property_animators.h"

namespace Orvane {

using namespace Engine;

void UIStateButton::Describe(Fields<UIStateButton>& fields) {
  fields.Inherit<Button>()
      .Add("normalWidget", &UIStateButton::normalWidget)
      .Add("disabledWidget", &UIStateButton::disabledWidget);
}

void UIStateButton::SetState(State state, bool immediate) {
  const State before = Button::state();
  Button::SetState(state, immediate);
  if (state == before) return;
  if (normalWidget) normalWidget->SetActive(state != State::Disabled);
  if (disabledWidget) disabledWidget->SetActive(state == State::Disabled);
}

void UIStateButton::OnDisable() {
  const bool isUnderFinger = isInitialized() && (state() == State::Hover || state() == State::Pressed);
  if (isUnderFinger) SetState(State::Normal, true);
  Button::OnDisable();
  if (const Ref<ColorAnimator> fade = colorTarget().GetComponent<ColorAnimator>(); fade && isUnderFinger) {
    fade->setValue(defaultColor());
    fade->setEnabled(false);
  }
}

}  // namespace Orvane

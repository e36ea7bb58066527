/*
 * Flips a value on each click and switches two objects to match. Changes before Start are shown
 * but not reported; Start then reports the value once, whatever it is.
 */
#include "engine/ui/controls/toggle.h"

namespace Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Inherit<Button>().Add("value", &Toggle::value_).Add("onChange", &Toggle::onChange);
  fields.Add("whenOn", &Toggle::whenOn_).Add("whenOff", &Toggle::whenOff_);
}

void Toggle::setValue(bool value) {
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  if (hasStarted_) onChange.Fire();
}

void Toggle::Wake() {
  Button::Wake();
  ShowValue();
}

void Toggle::Start() {
  hasStarted_ = true;
  onChange.Fire();
}

void Toggle::OnClick() {
  // The flip comes before Button::OnClick, so onClick listeners already see the new value.
  if (isEnabled()) setValue(!value_);
  Button::OnClick();
}

void Toggle::ShowValue() {
  if (whenOn_) whenOn_->SetActive(value_);
  if (whenOff_) whenOff_->SetActive(!value_);
}

}  // namespace Engine

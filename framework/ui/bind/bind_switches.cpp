/*
 * Passes a true or false cell on to a button, a toggle or a span. The base works `reversed` into
 * the value before it calls Switch, so an override gets the final state and must not apply
 * `reversed` again.
 */
#include "framework/ui/bind/bind_switches.h"

#include "engine/ui/controls/toggle.h"
#include "framework/ui/layout/ui_span.h"
#include "framework/ui/widgets/widget_extension.h"

namespace Orvane {

using namespace Engine;

void BindSwitch::Describe(Fields<BindSwitch>& fields) {
  fields.Inherit<DataSetter<>>().Add("reversed", &BindSwitch::reversed);
}

void BindObjectToggle::Describe(Fields<BindObjectToggle>& fields) {
  fields.Inherit<BindSwitch>().Add("go", &BindObjectToggle::go);
}

void BindButton::Describe(Fields<BindButton>& fields) {
  fields.Inherit<BindSwitch>().Add("button", &BindButton::button).Add("controlType", &BindButton::controlType);
}

void BindButton::Switch(bool isOn) {
  if (controlType == ControlType::toggleEnable) return button->setIsEnabled(isOn);
  WidgetExtension::ToggleActive(button, isOn);
}

void BindToggle::Describe(Fields<BindToggle>& fields) {
  fields.Inherit<BindSwitch>().Add("toggle", &BindToggle::toggle);
}

void BindToggle::Switch(bool isOn) {
  // A toggle that already has the value is not written to. If the cell changed because of this
  // same toggle, the echo ends here.
  if (toggle->value() != isOn) toggle->setValue(isOn);
}

void BindUISpan::Describe(Fields<BindUISpan>& fields) {
  fields.Inherit<BindSwitch>().Add("uiSpan", &BindUISpan::uiSpan);
}

void BindUISpan::Switch(bool isOn) { uiSpan->Apply(isOn); }

}  // namespace Orvane

/*
 * Stores the enabled flag that controls share, and calls OnEnabledChanged only when the flag
 * itself changes.
 */
#include "engine/ui/controls/control.h"

namespace Engine {

void Control::Describe(Fields<Control>& fields) { fields.Add("isEnabled", &Control::isEnabled_); }

void Control::setIsEnabled(bool isEnabled) {
  if (std::exchange(isEnabled_, isEnabled) != isEnabled) OnEnabledChanged();
}

}  // namespace Engine

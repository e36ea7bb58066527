#include "framework/ui/widgets/ui_switched_components.h"

#include "engine/ui/controls/toggle.h"
#include "framework/ui/widgets/widget_util.h"

namespace Orvane {

using namespace Engine;

void UISwitchedComponents::Describe(Fields<UISwitchedComponents>& fields) {
  fields.Add("activate", &UISwitchedComponents::activate)
      .Add("deactivate", &UISwitchedComponents::deactivate)
      .Method("Toggle", &UISwitchedComponents::Toggle);
}

void UISwitchedComponents::Toggle() {
  const Ref<Engine::Toggle> toggle = GetComponent<Engine::Toggle>();
  if (!toggle || !enabled()) return;
  WidgetUtil::SetAllActive(activate, toggle->value());
  WidgetUtil::SetAllActive(deactivate, !toggle->value());
}

void UISwitchedComponents::Wake() {
  if (const auto toggle = GetComponent<Engine::Toggle>()) toggle->onChange.Add(this, &UISwitchedComponents::Toggle);
}

}  // namespace Orvane

#include "framework/ui/widgets/ui_click_toggle_target.h"

#include "engine/ui/controls/button.h"
#include "framework/foundation/scene/scene_object_extension.h"

namespace Orvane {

using namespace Engine;

void UIClickToggleTarget::Describe(Fields<UIClickToggleTarget>& fields) {
  fields.Add("target", &UIClickToggleTarget::target).Method("OnClick_Toggle", &UIClickToggleTarget::OnClick_Toggle);
}

void UIClickToggleTarget::OnClick_Toggle() { SceneObjectExtension::ToggleActive(target); }

void UIClickToggleTarget::Start() {
  const Ref<Button> button = GetComponent<Button>();
  if (button && target) button->onClick.Add(this, &UIClickToggleTarget::OnClick_Toggle);
}

}  // namespace Orvane

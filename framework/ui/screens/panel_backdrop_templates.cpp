/*
 * Maps each kind of backdrop to its template. Read fills the table from data and checks its keys,
 * and the lookup then loads the template of the kind asked for.
 */
#include "framework/ui/screens/panel_backdrop_templates.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

void PanelBackdropTemplate::Describe(Fields<PanelBackdropTemplate>& fields) {
  fields.Add("key", &PanelBackdropTemplate::key).Add("value", &PanelBackdropTemplate::value);
}

void PanelBackdropTemplates::Describe(Fields<PanelBackdropTemplates>& fields) {
  fields.Add("items", &PanelBackdropTemplates::items);
}

void PanelBackdropTemplates::Read(const DataNode& node) {
  TypeOf<PanelBackdropTemplates>().Read(this, node, nullptr);
  for (const PanelBackdropTemplate& item : items) {
    // Each key counts itself once, so 2 means a double. The lookup takes the first match, and a
    // second row would otherwise be passed over in silence.
    if (std::ranges::count(items, item.key, &PanelBackdropTemplate::key) > 1) {
      node["items"].Fail(std::string(EnumName(item.key)) + " stands more than once");
    }
  }
}

Ref<SceneObject> PanelBackdropTemplates::operator[](PanelBackdropType type) const {
  const auto found = std::ranges::find(items, type, &PanelBackdropTemplate::key);
  return found == items.end() ? nullptr : found->value.Load();
}

}  // namespace Orvane

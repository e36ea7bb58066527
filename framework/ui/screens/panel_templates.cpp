/*
 * Finds the template row of a screen by its type name, in a table filled from data.
 */
#include "framework/ui/screens/panel_templates.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

void PanelTemplate::Describe(Fields<PanelTemplate>& fields) {
  // The data calls it "template", a C++ keyword, hence the underscore on the member.
  fields.Add("name", &PanelTemplate::name).Add("template", &PanelTemplate::template_);
}

void PanelTemplates::Describe(Fields<PanelTemplates>& fields) { fields.Add("templates", &PanelTemplates::templates); }

const PanelTemplate* PanelTemplates::operator[](std::string_view type) const {
  const auto found = std::ranges::find(templates, type, &PanelTemplate::name);
  // Points into the vector, so don't keep it across a change to `templates`.
  return found == templates.end() ? nullptr : &*found;
}

}  // namespace Orvane

/*
 * One routine does both passes with a wait between them, so each call to Reposition starts a
 * further routine that also ends by disabling the component.
 */
#include "framework/ui/layout/ui_layout_reposition.h"

#include "engine/ui/layout/grid.h"

namespace Orvane {

using namespace Engine;

void UILayoutReposition::Describe(Fields<UILayoutReposition>& fields) {
  fields.Method("Reposition", &UILayoutReposition::Reposition);
}

Routine UILayoutReposition::DoReposition() {
  const Ref<Grid> grid = GetComponent<Grid>();
  grid->Reposition();
  co_yield WaitForEndOfFrame();
  grid->Reposition();
  setEnabled(false);
}

}  // namespace Orvane

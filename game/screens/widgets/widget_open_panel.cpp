/*
 * Pushes the screen named by panelType and passes its opening and closing on to two callback
 * lists. The opening is reported after a short delay and the closing at once.
 */
#include "game/screens/widgets/widget_open_panel.h"

#include "framework/foundation/tasks/task_util.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/screens/ui_panel_controller.h"

using namespace Engine;
using namespace Orvane;

namespace {

constexpr float kOpenedDelay = 0.1f;  // seconds

}  // namespace

void WidgetOpenPanel::Describe(Fields<WidgetOpenPanel>& fields) {
  fields.Add("btnOpen", &WidgetOpenPanel::btnOpen)
      .Add("panelType", &WidgetOpenPanel::panelType)
      .Add("onOpened", &WidgetOpenPanel::onOpened)
      .Add("onClosed", &WidgetOpenPanel::onClosed);
}

void WidgetOpenPanel::Click() {
  const Ref<UIPanelController> screen = UINavigationController::instance()->PushPanel(panelType);
  // If no screen was pushed, neither list fires.
  if (!screen) return;
  Task opened = TaskUtil::DelayCall(this, kOpenedDelay, [this] { onOpened.Fire(); });
  screen->onClose.AddOnce(this, [this, opened](bool) mutable {
    // A screen closed after 0.05 seconds is still within the delay, so onOpened is cancelled and
    // cannot follow onClosed.
    opened.Stop();
    onClosed.Fire();
  });
}

/*
 * Runs the timed wait from OnStart and leaves for the title when it ends, by itself or by a tap.
 */
#include "game/screens/title/panel_splash.h"

#include "framework/ui/input/fall_through_catcher.h"

using namespace Engine;
using namespace Orvane;

void PanelSplash::OnStart() {
  FallThroughCatcher::instance().onClick.Add(this, &PanelSplash::OnClick_Screen);
  StartWaitDuration();
}

void PanelSplash::MoveToTitle() {
  // The minimum wait has passed by now, so a further tap would start the scene change again if
  // this stayed subscribed.
  FallThroughCatcher::instance().onClick.RemoveAll(this);
  navigationController->ChangeSceneToTitle(false);
}

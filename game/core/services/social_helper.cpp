/*
 * Both entry points differ only in the SocialControl method they pass to OpenPlatformScreen, which
 * blocks input, registers the login callbacks and then asks for the screen. Input is released in
 * that request's own callback, whatever its result.
 */
#include "game/core/services/social_helper.h"

#include "framework/services/social/social_control.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/panel_type.h"
#include "game/core/services/analytic_helper.h"

using namespace Engine;
using namespace Orvane;

namespace {

// Each callback is owned by the navigator, and so ends with its scene.
void OpenPlatformScreen(UINavigationController& navigator, void (SocialControl::*show)(Callback<bool>)) {
  const auto onStartLogin = [&navigator] { navigator.PushPanel(PanelType::SOCIAL_LOGIN); };
  const auto onFinishLogin = [&navigator](bool success) {
    // Checked first, so that a login ending while another panel is on top does not close that
    // panel.
    if (navigator.topPanelType() == PanelType::SOCIAL_LOGIN) navigator.PopPanel();
    if (success) AnalyticHelper::ReportLogin();
  };

  SocialControl& social = SocialControl::instance();
  navigator.ToggleBlockerPanel(true);
  // Registered before the screen is asked for, so that a login started by that request finds its
  // handlers.
  social.RegistLoginHandle({navigator, onStartLogin}, {navigator, onFinishLogin});
  (social.*show)({navigator, [&navigator](bool) { navigator.ToggleBlockerPanel(false); }});
}

}  // namespace

void SocialHelper::OpenLeaderboard(UINavigationController& navigationController) {
  OpenPlatformScreen(navigationController, &SocialControl::ShowLeaderboard);
}

void SocialHelper::OpenAchievement(UINavigationController& navigationController) {
  OpenPlatformScreen(navigationController, &SocialControl::ShowAchievements);
}

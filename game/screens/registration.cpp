#include "game/screens/registration.h"

#include "engine/scene/catalogue.h"
#include "game/screens/hud/btn_action.h"
#include "game/screens/hud/panel_in_game.h"
#include "game/screens/hud/panel_pause.h"
#include "game/screens/hud/panel_tutorial.h"
#include "game/screens/hud/widget_hud_coin_plus.h"
#include "game/screens/product_panels.h"

void RegisterScreenClasses() {
  using Engine::Catalogue;
  Catalogue::AddComponents<PanelBase, VPanelCompleteBuy, VPanelNotEnough>();
  Catalogue::AddComponents<PanelInGame, BtnAction, PanelPause, PanelTutorial, WidgetHudCoinPlus>();
}

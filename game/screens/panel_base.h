#pragma once

#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/screens/ui_panel_controller.h"
#include "game/core/panel_type.h"

// The base of the game's screens. The banner advert is visible while the top screen wants it, unless the player has
// bought it away.
class PanelBase : public Orvane::UIPanelController {
 public:
  static void Describe(Engine::Fields<PanelBase>& fields);

  bool canShowBannerAd() const;
  void OnBecameTopPanel() override;

 protected:
  // Also plays the sound of a SoundPlaySingle on the screen's own object.
  void OnShow(bool stateChanged) override;

 private:
  bool showBannerAd = false;
  bool destroyBannerAd = false;
  bool forceReloadBannerAd = false;  // a fresh banner whenever it becomes the top
  bool hideBannerAdOnDisable = true;
};

#pragma once

#include "engine/ui/controls/toggle.h"
#include "framework/services/promotion/promotion_info.h"
#include "game/screens/panel_base.h"

// Holds the run while it is open. Closing it resumes the run, unless the player has chosen to leave.
class PanelPause : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelPause>& fields);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnAfterClosing() override;

  void OnClick_SFX();
  void OnClick_BGM();
  void OnClick_VIBRATE();
  void OnClick_Play();
  void OnClick_Exit();

  Engine::Ref<Engine::Toggle> btnSFX, btnBGM, btnVIBRATE;
  Engine::Ref<Engine::Button> btnPlay, btnExit;
  Orvane::PromotionInfo info;
  std::string appDownloadURL;
  bool willExit = false;
};

#pragma once

#include "framework/services/promotion/promotion_info.h"
#include "game/screens/switches_panel.h"

// Holds the run while it is open. Closing it resumes the run, unless the player has chosen to leave.
class PanelPause : public SwitchesPanel {
 public:
  static void Describe(Engine::Fields<PanelPause>& fields);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnAfterClosing() override;

  void OnClick_Play();
  void OnClick_Exit();

  Engine::Ref<Engine::Button> btnPlay, btnExit;
  Orvane::PromotionInfo info;
  std::string appDownloadURL;
  bool willExit = false;
};

#pragma once

#include <string>
#include <vector>

#include "game/screens/switches_panel.h"

// The switches, the language, the store page and the credits.
class PanelOption : public SwitchesPanel {
 public:
  static void Describe(Engine::Fields<PanelOption>& fields);

  // For templates to bind.
  void OnClick_Restore();
  void OnClick_Leaderboard();
  void OnClick_Achievement();

 private:
  void OnAwake() override;
  void OnStart() override;

  void OnClick_Close() { Close(false); }
  void OnClick_Language();
  void OnClick_Rate();
  void OnClick_Credits();
  void OnRestored(bool success);

  void InitTestButton(Engine::Ref<Engine::Button> button, void (PanelOption::*onClick)());
  void TEST_OnClick_NoAds();
  void TEST_OnClick_AddCoin1394();
  void TEST_OnClick_OpenAllCharacters();

  Engine::Ref<Engine::Button> btnClose, btnLanguage, btnRate, btnCredits;
  // Optional, and shown only with the debug controls.
  Engine::Ref<Engine::Button> TEST_btnNoAds, TEST_btnAddCoin1394, TEST_btnOpenAllCharacters;

  std::vector<std::string> languages;
  int currentLanguageIndex = -1;  // also when the stored language is not on offer
};

/*
 * Connects the option buttons to the language, market, store and social services, and reports each
 * of those choices to analytics before acting on it. The language button walks through a list
 * fetched once on awaking. Restoring purchases is the one choice that waits for an answer, which
 * arrives in OnRestored. The debug buttons change the game data directly and report nothing.
 */
#include "game/screens/options/panel_option.h"

#include "framework/foundation/platform/platform_util.h"
#include "framework/services/ads/ad_control.h"
#include "framework/services/store/iap_control.h"
#include "framework/ui/text/language_settings.h"
#include "game/core/game_settings.h"
#include "game/core/services/analytic_helper.h"
#include "game/core/services/social_helper.h"
#include "game/screens/characters/family.h"

using namespace Engine;
using namespace Orvane;

using Action = AnalyticHelper::OptionActions;

void PanelOption::Describe(Fields<PanelOption>& fields) {
  fields.Inherit<SwitchesPanel>()
      .Add("btnClose", &PanelOption::btnClose)
      .Add("btnLanguage", &PanelOption::btnLanguage)
      .Add("btnRate", &PanelOption::btnRate)
      .Add("btnCredits", &PanelOption::btnCredits)
      .Add("TEST_btnNoAds", &PanelOption::TEST_btnNoAds)
      .Add("TEST_btnAddCoin1394", &PanelOption::TEST_btnAddCoin1394)
      .Add("TEST_btnOpenAllCharacters", &PanelOption::TEST_btnOpenAllCharacters);
  // These have no button field and get no handler in OnStart. A template reaches them by these
  // strings, so renaming one breaks its binding.
  fields.Method("OnClick_Restore", &PanelOption::OnClick_Restore)
      .Method("OnClick_Leaderboard", &PanelOption::OnClick_Leaderboard)
      .Method("OnClick_Achievement", &PanelOption::OnClick_Achievement);
}

void PanelOption::OnAwake() {
  SwitchesPanel::OnAwake();
  languages = LanguageSettings::GetLanguageCodes();
  const auto current = std::ranges::find(languages, LanguageSettings::GetLanguageCode());
  // Without a match the index stays at -1, and the first tap then moves to language 0.
  if (current != languages.end()) currentLanguageIndex = static_cast<int>(current - languages.begin());

  InitTestButton(TEST_btnNoAds, &PanelOption::TEST_OnClick_NoAds);
  InitTestButton(TEST_btnAddCoin1394, &PanelOption::TEST_OnClick_AddCoin1394);
  InitTestButton(TEST_btnOpenAllCharacters, &PanelOption::TEST_OnClick_OpenAllCharacters);
}

void PanelOption::OnStart() {
  SwitchesPanel::OnStart();
  btnClose->onClick.Add(this, &PanelOption::OnClick_Close);
  btnLanguage->onClick.Add(this, &PanelOption::OnClick_Language);
  btnRate->onClick.Add(this, &PanelOption::OnClick_Rate);
  btnCredits->onClick.Add(this, &PanelOption::OnClick_Credits);
}

void PanelOption::OnClick_Language() {
  AnalyticHelper::ReportOptionAction(Action::language);
  // Of three languages, a tap at index 2 steps to 3, which is past the end, and so returns to 0.
  if (++currentLanguageIndex >= std::ssize(languages)) currentLanguageIndex = 0;
  LanguageSettings::SetLanguageCode(languages.at(currentLanguageIndex));
}

void PanelOption::OnClick_Rate() {
  AnalyticHelper::ReportOptionAction(Action::rate);
  PlatformUtil::OpenMarket();
}

void PanelOption::OnClick_Credits() {
  AnalyticHelper::ReportOptionAction(Action::credit);
  // The options close first, so that the credits take their place instead of lying on top of them.
  Close(true);
  navigationController->PushPanel(PanelType::CREDITS);
}

void PanelOption::OnClick_Restore() {
  AnalyticHelper::ReportOptionAction(Action::restore);
  // Holds off further taps until the store answers. OnRestored lowers it on failure too, and only
  // a success opens another panel.
  navigationController->ToggleBlockerPanel(true);
  IAPControl::instance().RestorePurchases({this, &PanelOption::OnRestored});
}

void PanelOption::OnRestored(bool success) {
  navigationController->ToggleBlockerPanel(false);
  if (success) navigationController->PushPanel(PanelType::PRODUCT_RESTORED);
}

void PanelOption::OnClick_Leaderboard() {
  AnalyticHelper::ReportOptionAction(Action::rank);
  // The navigation controller is handed over because the helper has none of its own to work with
  // here; the same goes for achievements.
  SocialHelper::OpenLeaderboard(*navigationController);
}

void PanelOption::OnClick_Achievement() {
  AnalyticHelper::ReportOptionAction(Action::achievement);
  SocialHelper::OpenAchievement(*navigationController);
}

// Debug controls

void PanelOption::InitTestButton(Ref<Button> button, void (PanelOption::*onClick)()) {
  // A template may leave the button out, and then there is nothing to set up.
  if (!button) return;
  const bool isOffered = GameSettings::instance().useDebugControls;
  button->sceneObject().SetActive(isOffered);
  // Without the debug controls the button is left unwired as well as hidden, so it would do
  // nothing even if something showed it.
  if (isOffered) button->onClick.Add(this, onClick);
}

void PanelOption::TEST_OnClick_NoAds() {
  // Marks the purchase without going through the store. The banner is hidden separately, as one
  // may already be on screen.
  GameData::instance().SetPurchasedNoAds();
  AdControl::instance().HideBanner(true);
}

void PanelOption::TEST_OnClick_AddCoin1394() { GameData::instance().IncrCoin(1394, false); }

void PanelOption::TEST_OnClick_OpenAllCharacters() {
  for (const CharacterCategory cate : {CharacterCategory::Tumbo, CharacterCategory::Pelko}) {
    for (const CatalogueEntry& entry : Family::Catalogue(cate)) {
      // Characters already owned are passed over, so AddCharacter is called just for the new ones.
      if (Family::IsOwned(entry.modelId, cate)) continue;
      // The catalogue holds model numbers, which mean something only within a family, so the
      // category is needed to form the character id.
      GameData::instance().AddCharacter(GameData::GetCharacterId(entry.modelId, cate));
    }
  }
}

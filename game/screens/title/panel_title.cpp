/*
 * Runs the title menu. OnAwake hides the test buttons and puts up the selected character, OnStart
 * subscribes the main buttons, and the other handlers are reached by name through Describe.
 * Purchases, test adverts and the blocking sign-in raise a blocker panel before the request and
 * lower it in the answer. Answers can arrive late, so the sign-in and promotion paths test isInUse
 * before they touch the navigation.
 */
#include "game/screens/title/panel_title.h"

#include "framework/services/ads/ad_control.h"
#include "framework/services/social/social_control.h"
#include "framework/services/store/iap_control.h"
#include "game/core/data/game_data.h"
#include "game/core/services/analytic_helper.h"
#include "game/core/services/social_helper.h"
#include "game/screens/characters/panel_character_select.h"
#include "game/screens/title/start_run.h"
#include "game/screens/widgets/widget_cross_promotion.h"

using namespace Engine;
using namespace Orvane;

using Action = AnalyticHelper::TitleActions;

void PanelTitle::Describe(Fields<PanelTitle>& fields) {
  fields.Inherit<PanelBase>()
      .Add("btnAdTestSuite", &PanelTitle::btnAdTestSuite)
      .Add("btnAdTestInterstitial", &PanelTitle::btnAdTestInterstitial)
      .Add("btnAdTestRewardVideo", &PanelTitle::btnAdTestRewardVideo)
      .Add("btnPlay", &PanelTitle::btnPlay)
      .Add("btnOption", &PanelTitle::btnOption)
      .Add("btnLeaderboard", &PanelTitle::btnLeaderboard)
      .Add("btnInven", &PanelTitle::btnInven)
      .Add("pivot", &PanelTitle::pivot)
      .Add("crosspromotion", &PanelTitle::crosspromotion);
  // Data refers to these strings, so renaming one breaks the bindings that use it. "CheckSocial"
  // leads to the variant without arguments, not to the method of the same name.
  fields.Method("OnClick_Achievement", &PanelTitle::OnClick_Achievement)
      .Method("OnClick_NoAds", &PanelTitle::OnClick_NoAds)
      .Method("OnClick_AdTestSuite", &PanelTitle::OnClick_AdTestSuite)
      .Method("OnClick_AdTestInterstitial", &PanelTitle::OnClick_AdTestInterstitial)
      .Method("OnClick_AdTestRewardVideo", &PanelTitle::OnClick_AdTestRewardVideo)
      .Method("CheckCrossPromotion", &PanelTitle::CheckCrossPromotion)
      .Method("CheckSocial", &PanelTitle::CheckSocialAtOnce)
      .Method("CheckSocialBlocking", &PanelTitle::CheckSocialBlocking)
      .Method("CheckStore", &PanelTitle::CheckStore);
}

void PanelTitle::OnAwake() {
  // The test buttons start hidden even where a template shows them. Each may be absent, hence the
  // null test.
  for (const Ref<Button>& button : {btnAdTestSuite, btnAdTestInterstitial, btnAdTestRewardVideo}) {
    if (button) button->sceneObject().SetActive(false);
  }
  GameData& data = GameData::instance();
  // The second condition keeps the flag from being written again on later visits to the title.
  if (data.IsFirstClear() && !data.IsSecondStart()) data.SetSecondStartFlag();
  CreateCharacter(data.GetSelectedCharacter());
}

void PanelTitle::OnStart() {
  btnPlay->onClick.Add(this, &PanelTitle::OnClick_Play);
  btnOption->onClick.Add(this, &PanelTitle::OnClick_Option);
  btnLeaderboard->onClick.Add(this, &PanelTitle::OnClick_Leaderboard);
  btnInven->onClick.Add(this, &PanelTitle::OnClick_Inven);
}

// The pivot is dereferenced, so data has to name one before the panel awakes.
void PanelTitle::CreateCharacter(int id) { stand_.Create(id, *pivot, false).Play(CharacterAnimationType::Pause); }

// Buttons

void PanelTitle::OnClick_Play() {
  AnalyticHelper::ReportTitleAction(Action::play);
  StartRun(*navigationController);
}

void PanelTitle::OnClick_Option() {
  AnalyticHelper::ReportTitleAction(Action::option);
  navigationController->PushPanel(PanelType::OPTION);
}

void PanelTitle::OnClick_Leaderboard() {
  AnalyticHelper::ReportTitleAction(Action::rank);
  SocialHelper::OpenLeaderboard(*navigationController);
}

void PanelTitle::OnClick_Achievement() {
  AnalyticHelper::ReportTitleAction(Action::achievement);
  SocialHelper::OpenAchievement(*navigationController);
}

void PanelTitle::OnClick_Inven() {
  AnalyticHelper::ReportTitleAction(Action::shop);
  const auto screen = navigationController->PushPanel(PanelType::CHARACTER_SELECT).As<PanelCharacterSelect>();
  screen->Init(AnalyticHelper::BuyLocations::title);
  // The selection may have changed while the screen was open. The character is created again only
  // if the stand shows another id, so closing without a new choice leaves it undisturbed.
  screen->onClose.AddOnce(this, [this](bool) {
    if (const int id = GameData::instance().GetSelectedCharacter(); !stand_.Shows(id)) CreateCharacter(id);
  });
}

// Adverts

void PanelTitle::OnClick_NoAds() {
  AnalyticHelper::ReportTitleAction(Action::noads);
  // Raised before the purchase starts, and lowered in OnPurchasedNoAds.
  navigationController->ToggleBlockerPanel(true);

  // The store may answer after a long absence has reloaded the scene, and what was paid for must not be lost with it.
  const Callback<bool> onPurchased(this, &PanelTitle::OnPurchasedNoAds);
  // Captures the panel's callback but not the panel. The purchase is recorded and the banner
  // hidden before the panel is told, and neither step needs the panel.
  const auto deliver = [onPurchased](bool success) {
    if (success) {
      GameData::instance().SetPurchasedNoAds();
      AdControl::instance().HideBanner(true);
    }
    onPurchased(success);
  };
  // The process owns the outer callback, so its life is not bound to this panel. Only onPurchased
  // has the panel as its owner.
  IAPControl::instance().Purchase("no_ads", {Owner::Process(), deliver});
}

void PanelTitle::OnPurchasedNoAds(bool success) {
  // Lowered before the result is looked at, or a failed purchase would leave the title blocked.
  navigationController->ToggleBlockerPanel(false);
  if (!success) return;
  // The title is loaded anew once the confirmation closes, by which time the purchase has been
  // recorded.
  navigationController->PushPanel(PanelType::COMPLETE_BUY)->onClose.AddOnce(this, [this](bool) {
    navigationController->ChangeSceneToTitle(false);
  });
}

void PanelTitle::OnClick_AdTestSuite() { AdControl::instance().OpenTestSuite(); }
void PanelTitle::OnClick_AdTestInterstitial() { AdControl::instance().ShowInterstitial(BlockUntilAnswered()); }
void PanelTitle::OnClick_AdTestRewardVideo() { AdControl::instance().ShowRewardVideo(BlockUntilAnswered()); }

Callback<bool> PanelTitle::BlockUntilAnswered() {
  // Runs while the caller's argument is evaluated, so the blocker is up before the advert is
  // requested. The callback ignores its value, so a failed advert lowers the blocker as well.
  navigationController->ToggleBlockerPanel(true);
  return {this, [this](bool) { navigationController->ToggleBlockerPanel(false); }};
}

// Promotion

void PanelTitle::CheckCrossPromotion() {
  // Counted before Init, because a feed that is already fetched is answered within that call, and
  // OnLoadCrossPromotion then asks at once whether a promotion is due.
  GameData::instance().IncrTitleCrossPromotionCount();
  crosspromotion->Init(AnalyticHelper::CrossPromotionLocations::title, {this, &PanelTitle::OnLoadCrossPromotion});
}

void PanelTitle::OnLoadCrossPromotion(bool /*hasData*/) {
  // The answer's value can be ignored, since Show itself answers false when the feed lists no
  // game.
  if (!isInUse() || !GameData::instance().CanShowTitleCrossPromotion()) return;
  const auto onShow = [](bool isShowing) {
    // Reset only when a video is showing; after a false answer the promotion stays due.
    if (isShowing) GameData::instance().ResetTitleCrossPromotion();
  };
  // Passing false makes the widget choose a game anew instead of going on with the last one.
  crosspromotion->Show({this, onShow}, false);
}

// Sign-in

void PanelTitle::CheckSocial(bool blockUI, bool delay) {
  if (!isInUse()) return;
  // Raised before the delay, so the menu is already covered while the check is pending.
  if (blockUI) navigationController->ToggleBlockerPanel(true);
  if (!delay) return DoCheckSocial();
  StartAfterDelay([this] { DoCheckSocial(); }, 1);
}

void PanelTitle::DoCheckSocial() {
  SocialControl& social = SocialControl::instance();
  // Handlers from an earlier check are cleared even if this panel went out of use during the
  // delay; only a panel in use registers new ones.
  social.ClearLoginHandle();
  if (!isInUse()) return;
  // Both handlers are in place before Check begins, so a login that it brings about can open and
  // close its screen.
  social.RegistLoginHandle({this, &PanelTitle::OnSocial_LoginBefore}, {this, &PanelTitle::OnSocial_LoginFinished});
  social.Check({this, &PanelTitle::OnSocial_Completed}, false);
}

void PanelTitle::OnSocial_LoginBefore() {
  if (isInUse()) navigationController->PushPanel(PanelType::SOCIAL_LOGIN);
}

void PanelTitle::OnSocial_LoginFinished(bool /*success*/) {
  // The login screen is looked up by type, so a screen pushed above it is not taken for it.
  if (isInUse()) navigationController->PopPanel(navigationController->GetPanel(PanelType::SOCIAL_LOGIN));
}

void PanelTitle::OnSocial_Completed(bool /*success*/) {
  // A failed sign-in lowers the blocker too, so the title can be used without an account.
  if (isInUse()) navigationController->ToggleBlockerPanel(false);
}

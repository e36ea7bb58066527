/*
 * Lets the player browse one family in the carousel, choose a character, draw a new one for coins
 * or earn coins by a video. DoCheckStart runs beside the setup and reveals the panel once
 * UpdateSelectedCharacter has reported a focused row. Tabs and draws from the other family both go
 * through ShowFamily, which rebuilds the list, the tabs and the count. A coin draw is handled in
 * two callbacks: one makes the draw, the other brings the view up to date.
 */
#include "game/screens/characters/panel_character_select.h"

#include "engine/core/format.h"
#include "engine/ui/text/localization.h"
#include "game/core/game_settings.h"
#include "game/screens/buy/products.h"
#include "game/screens/characters/family.h"
#include "game/screens/characters/gatcha.h"
#include "game/screens/title/start_run.h"

using namespace Engine;
using namespace Orvane;

using Action = AnalyticHelper::ShopActions;

namespace {

constexpr int kListAboveScreen = 50;  // in panel depth

}  // namespace

void PanelCharacterSelect::Describe(Fields<PanelCharacterSelect>& fields) {
  fields.Inherit<PanelBase>()
      .Add("btnClose", &PanelCharacterSelect::btnClose)
      .Add("btnTumbo", &PanelCharacterSelect::btnTumbo)
      .Add("btnPelko", &PanelCharacterSelect::btnPelko)
      .Add("btnSelect", &PanelCharacterSelect::btnSelect)
      .Add("btnCoin", &PanelCharacterSelect::btnCoin)
      .Add("btnAd", &PanelCharacterSelect::btnAd)
      .Add("lblName", &PanelCharacterSelect::lblName)
      .Add("lblCount", &PanelCharacterSelect::lblCount)
      .Add("characterList", &PanelCharacterSelect::characterList)
      .Method("OnClick_Play", &PanelCharacterSelect::OnClick_Play);
}

// Opening

void PanelCharacterSelect::OnAwake() {
  GameData::instance().ResetGatchaPrice();
  InitOffers();
  lblName->setText("");
  lblCount->setText("");
  // The panel stays active and is merely put on a layer that is not rendered, until DoCheckStart
  // restores the UI layer.
  sceneObject().setLayer(Constants::LAYER_IGNORE_RENDER());
}

void PanelCharacterSelect::InitOffers() {
  btnCoin->Init(Gatcha::CoinProduct(), "", {this, [] { AnalyticHelper::ReportShopAction(Action::gatcha_coin); }},
                {this, &PanelCharacterSelect::OnPurchasedGatcha}, {this, &PanelCharacterSelect::OnCompleteGatcha});
  UpdateDrawButton();
  // The last argument is empty because OnPurchasedAd both credits the coins and refreshes the draw
  // button.
  btnAd->Init(Products::CoinsForVideo(GameSettings::instance().gatchaAdRewardAmount), "gatcha",
              {this, [] { AnalyticHelper::ReportShopAction(Action::coin); }},
              {this, &PanelCharacterSelect::OnPurchasedAd}, {});
}

void PanelCharacterSelect::OnBeforeOpenning() { navigationController->OpenLoadingPanel(LoadingState::Opening, {}); }

void PanelCharacterSelect::OnStart() {
  btnClose->onClick.Add(this, [this] { Close(false); });
  btnTumbo->onClick.Add(this, &PanelCharacterSelect::OnClick_Tumbo);
  btnPelko->onClick.Add(this, &PanelCharacterSelect::OnClick_Pelko);
  btnSelect->onClick.Add(this, &PanelCharacterSelect::OnClick_Select);
  // A panel at depth 10 puts its list at 60, so one pushed at 20 would still lie beneath the list.
  // AfterHide deals with that.
  characterList->SetDepth(panelDepth() + kListAboveScreen);
  // Both callbacks have to be in place before UpdateCategory fills the list below. If the first
  // focus went unheard, isStarted would stay false and DoCheckStart would go on waiting.
  characterList->onInitialize = characterList->onFocus = {this, &PanelCharacterSelect::UpdateSelectedCharacter};
  Task(this, DoCheckStart());

  const GameData& data = GameData::instance();
  // With the random entry selected there is no family to take from it, so cate keeps its initial
  // Tumbo.
  if (!data.IsRandomCharacter()) cate = GameData::GetCharacterCategory(data.GetSelectedCharacter());
  UpdateCategory();
  UpdateDrawButton();
}

Routine PanelCharacterSelect::DoCheckStart() {
  const Ref<LoadingControllerBase> curtain = navigationController->GetLoadingPanel();
  // Opened means that the curtain covers the screen. Both conditions must hold, so that the panel
  // becomes visible behind the curtain and with a row already focused. At least one frame passes
  // even if they hold at once.
  do {
    co_yield WaitForEndOfFrame();
  } while (!isStarted || curtain->state() != LoadingState::Opened);

  sceneObject().setLayer(Constants::LAYER_UI());
  curtain->Init(LoadingState::Closing, {});
  while (curtain->state() != LoadingState::Closed) co_yield WaitForEndOfFrame();
  navigationController->ToggleLoadingPanel(false);
}

// The carousel

// It lies above the screens that are pushed over this one, so it has to go while they are there.
void PanelCharacterSelect::AfterHide(bool) {
  // Until a row has been focused the list is left alone, because DoCheckStart is waiting for that
  // focus.
  if (isStarted) characterList->sceneObject().SetActive(false);
}

void PanelCharacterSelect::AfterShow(bool) {
  if (!isStarted) return;
  characterList->sceneObject().SetActive(true);
  // Puts the focus back on the row that had it before the list was switched off.
  if (const Ref<CharacterSelectItem> item = characterList->GetFocusedItem()) characterList->SetFocus(*item);
}

void PanelCharacterSelect::ShowFamily(CharacterCategory family) {
  cate = family;
  UpdateCategory();
}

void PanelCharacterSelect::UpdateCategory() {
  // The blocker goes up before the rebuild, and the delayed call at the end takes it down again.
  // The two must stay paired, or the screen would remain blocked.
  navigationController->ToggleBlockerPanel(true);
  btnTumbo->setIsEnabled(cate != CharacterCategory::Tumbo);
  btnPelko->setIsEnabled(cate != CharacterCategory::Pelko);
  characterList->Init(cate);
  UpdateCharacterCount();
  StartAfterDelay([this] { navigationController->ToggleBlockerPanel(false); }, 1);
}

void PanelCharacterSelect::UpdateCharacterCount() {
  // Three owned out of a catalogue of twelve read as "3 / 12".
  lblCount->setText(Format("{0} / {1}", Family::Owned(cate).size(), Family::Catalogue(cate).size()));
}

void PanelCharacterSelect::UpdateSelectedCharacter(const CharacterSelectItem::Data& data) {
  lblName->setText(Localization::Get(data.name));
  // A row that is not open can still be focused and named, but not chosen.
  btnSelect->setIsEnabled(data.open);
  isStarted = true;
}

void PanelCharacterSelect::OnClick_Select() {
  // Without a focused row the selection stays as it was, and the panel closes all the same.
  if (const auto data = characterList->GetFocusedItemData()) characterList->Select(*data);
  Close(false);
}

void PanelCharacterSelect::OnClick_Play() {
  AnalyticHelper::ReportShopAction(Action::play);
  StartRun(*navigationController);
}

// The offers

void PanelCharacterSelect::UpdateDrawButton() {
  // The price moves with each draw, so the product is built anew instead of keeping the one from
  // InitOffers.
  btnCoin->SetProduct(Gatcha::CoinProduct());
  btnCoin->setIsEnabled(Gatcha::CanBuyWithCoins());
}

void PanelCharacterSelect::OnPurchasedGatcha(bool success) {
  if (success) Gatcha::DrawForCoins(location);
}

void PanelCharacterSelect::OnCompleteGatcha(bool success) {
  if (!success) return;
  UpdateDrawButton();
  const int id = GameData::instance().lastGatchaCharacterId();
  // Nobody was drawn. The draw button is already up to date, and the list needs no change.
  if (id < 0) return;
  // A Pelko drawn under the Tumbo tab switches the tab, and the rebuilt list begins at the drawn
  // character because the draw has selected it. A Tumbo drawn there keeps the list, which only
  // jumps to the row.
  if (const CharacterCategory family = GameData::GetCharacterCategory(id); family != cate) return ShowFamily(family);
  characterList->ShowDrawn(GameData::GetModelId(id));
  UpdateCharacterCount();
}

void PanelCharacterSelect::OnPurchasedAd(bool success) {
  if (!success) return;
  GameData::instance().IncrCoin(btnAd->product()->amount, false);
  // The added coins may now reach the price of a draw.
  UpdateDrawButton();
}

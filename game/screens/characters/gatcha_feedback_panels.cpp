/*
 * Shows the last drawn character as a running preview model with a name and a family title, and on
 * one panel offers another draw for a video. The product passed in goes only to the base class;
 * who is shown comes from GameData. The stand is filled once by Init, and showing or hiding the
 * panel then acts on that same model.
 */
#include "game/screens/characters/gatcha_feedback_panels.h"

#include "engine/ui/text/localization.h"
#include "game/screens/buy/products.h"
#include "game/screens/characters/family.h"
#include "game/screens/characters/gatcha.h"

using namespace Engine;
using namespace Orvane;

void DrawnCharacterPanel::Describe(Fields<DrawnCharacterPanel>& fields) {
  fields.Inherit<VPanelCompleteBuy>()
      .Add("lblTitle", &DrawnCharacterPanel::lblTitle)
      .Add("lblName", &DrawnCharacterPanel::lblName)
      .Add("pivot", &DrawnCharacterPanel::pivot);
}

void DrawnCharacterPanel::Init(std::shared_ptr<ProductInfo> bought) {
  VPanelCompleteBuy::Init(std::move(bought));
  Init(GameData::instance().lastGatchaCharacterId());
}

void DrawnCharacterPanel::Init(int characterId) {
  // A catalogue covers one family and is searched by model number, so the character id is first
  // split into those two parts.
  const auto& catalogue = Family::Catalogue(GameData::GetCharacterCategory(characterId));
  const auto entry = std::ranges::find(catalogue, GameData::GetModelId(characterId), &CatalogueEntry::modelId);
  if (entry == catalogue.end()) return;  // nobody was left to draw

  lblTitle->setText(Localization::Get(GameData::IsTumbo(characterId) ? "@UI_0005" : "@UI_0006"));
  lblName->setText(Localization::Get(entry->nameKey));
  stand_.Create(characterId, *pivot, true).Play(CharacterAnimationType::Run);
}

void PanelFeedbackGatcha::Describe(Fields<PanelFeedbackGatcha>& fields) {
  fields.Inherit<DrawnCharacterPanel>().Add("btnAd", &PanelFeedbackGatcha::btnAd);
}

void PanelFeedbackGatcha::Init(std::shared_ptr<ProductInfo> bought) {
  btnAd->Init(Products::Draw(Money::DEFAULT_PRICE_AD), "gatcha",
              {this, [] { AnalyticHelper::ReportShopAction(AnalyticHelper::ShopActions::gatcha_free); }},
              {this, &PanelFeedbackGatcha::OnPurchasedGatcha}, {this, &PanelFeedbackGatcha::OnCompleteGatcha});
  // The draw just shown may have been the last one possible, which leaves the video nothing to
  // give.
  if (!GameData::instance().HasBuyableCharacter()) btnAd->setIsEnabled(false);
  DrawnCharacterPanel::Init(std::move(bought));
}

void PanelFeedbackGatcha::BeforeShow(bool) {
  // The stand is empty if Init found no catalogue entry, so both showing and hiding check for a
  // model.
  if (!stand_.model()) return;
  stand_.model()->Show();
  stand_.model()->Play(CharacterAnimationType::Run);
}

void PanelFeedbackGatcha::AfterHide(bool) {
  if (stand_.model()) stand_.model()->Hide();
}

void PanelFeedbackGatcha::OnPurchasedGatcha(bool success) {
  if (success) Gatcha::DrawForVideo();
}

void PanelFeedbackGatcha::OnCompleteGatcha(bool success) {
  // The draw itself is made in OnPurchasedGatcha; without success the panel stays open.
  if (success) Close(true);
}

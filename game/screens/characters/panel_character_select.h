#pragma once

#include "engine/ui/text/label.h"
#include "game/core/services/analytic_helper.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/characters/character_select_list.h"
#include "game/screens/panel_base.h"

// Where characters are chosen and drawn. Building the carousel's models takes a few frames, so the screen is unseen
// until the curtain covers it, and then the curtain is drawn back.
class PanelCharacterSelect : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelCharacterSelect>& fields);

  void Init(AnalyticHelper::BuyLocations openedFrom) { location = openedFrom; }

  // For templates to bind.
  void OnClick_Play();

 private:
  void OnAwake() override;
  void OnBeforeOpenning() override;
  void OnStart() override;
  void AfterShow(bool visible) override;
  void AfterHide(bool visible) override;

  void InitOffers();
  Engine::Routine DoCheckStart();
  void ShowFamily(CharacterCategory family);
  void UpdateCategory();
  void UpdateCharacterCount();
  void UpdateSelectedCharacter(const CharacterSelectItem::Data& data);
  void UpdateDrawButton();

  void OnClick_Tumbo() { ShowFamily(CharacterCategory::Tumbo); }
  void OnClick_Pelko() { ShowFamily(CharacterCategory::Pelko); }
  void OnClick_Select();
  void OnPurchasedGatcha(bool success);
  void OnCompleteGatcha(bool success);
  void OnPurchasedAd(bool success);

  Engine::Ref<Engine::Button> btnClose, btnSelect;
  Engine::Ref<Engine::Button> btnTumbo, btnPelko;  // the tab of the family shown is the disabled one
  Engine::Ref<WidgetProductBuy> btnCoin, btnAd;
  Engine::Ref<Engine::Label> lblName, lblCount;
  Engine::Ref<CharacterSelectList> characterList;

  AnalyticHelper::BuyLocations location = AnalyticHelper::BuyLocations::title;
  CharacterCategory cate = CharacterCategory::Tumbo;
  bool isStarted = false;  // the carousel has focused a row
};

#pragma once

#include "engine/ui/text/label.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/characters/character_stand.h"
#include "game/screens/product_panels.h"

// Presents the character who was drawn last, whatever the product says.
class DrawnCharacterPanel : public VPanelCompleteBuy {
 public:
  static void Describe(Engine::Fields<DrawnCharacterPanel>& fields);

  void Init(std::shared_ptr<ProductInfo> bought) override;

 protected:
  CharacterStand stand_;

 private:
  void Init(int characterId);

  Engine::Ref<Engine::Label> lblTitle, lblName;
  Engine::Ref<Engine::Transform> pivot;
};

// After a draw for coins. It offers one more for a video.
class PanelFeedbackGatcha : public DrawnCharacterPanel {
 public:
  static void Describe(Engine::Fields<PanelFeedbackGatcha>& fields);

  void Init(std::shared_ptr<ProductInfo> bought) override;

 private:
  void BeforeShow(bool visible) override;
  void AfterHide(bool visible) override;
  void OnPurchasedGatcha(bool success);
  void OnCompleteGatcha(bool success);

  Engine::Ref<WidgetProductBuy> btnAd;
};

// After the draw for a video.
class PanelFeedbackGatchaMore : public DrawnCharacterPanel {};

#pragma once

#include "engine/ui/text/label.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/product_panels.h"

// Shows the coins that were gained.
class PanelFeedbackReward : public VPanelCompleteBuy {
 public:
  static void Describe(Engine::Fields<PanelFeedbackReward>& fields);

  void Init(std::shared_ptr<ProductInfo> bought) override;
  void Init(int amount);

 private:
  Engine::Ref<Engine::Label> lblAmount;
};

// Shows the coins that were gained, and offers as many again for a video.
class PanelFeedbackRewardMore : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelFeedbackRewardMore>& fields);

  void Init(int gained);

 private:
  void OnStart() override;
  void OnClick_Close() { Close(false); }
  void OnCompleteAd(bool success);

  Engine::Ref<Engine::Button> btnClose;
  Engine::Ref<Engine::Label> lblAmount;
  Engine::Ref<WidgetProductBuy> btnAd;
  int amount = 0;
};

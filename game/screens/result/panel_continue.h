#pragma once

#include "framework/ui/animators/tween_label_counter.h"
#include "game/core/services/analytic_helper.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/panel_base.h"

// Sells a continue, for coins or for a video, until its countdown ends. A tap on the backdrop skips a second.
class PanelContinue : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelContinue>& fields);

  void GoBack() override { OnFinished_Counter(); }

 private:
  void OnAwake() override;
  void OnStart() override;

  void RunCountdown();
  void OnClick_Screen();
  void OnChange_Counter();
  void OnFinished_Counter();

  void OnBeforeBuy();
  void OnAfterBuy(bool success);
  void OnContinueByCoin(bool success);
  void OnContinueByAd(bool success);
  void Continue(AnalyticHelper::ContinueTypes paidWith);

  Engine::Ref<Orvane::TweenLabelCounter> counter;
  Engine::Ref<WidgetProductBuy> btnCoin, btnAd;
};

#pragma once

#include "engine/ui/text/label.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/result/result_slot_base.h"

// Coins for one video, on every few result screens that are seen online.
class ResultSlotAdReward : public ResultSlotBase {
 public:
  static void Describe(Engine::Fields<ResultSlotAdReward>& fields);

  bool isReward() const override { return true; }
  bool CanUse() override;
  void Init() override;
  void Reload() override { btnAd->setIsEnabled(!rewarded); }

 private:
  void OnPurchasedAd(bool success);

  int checkCountMax = 5;
  std::vector<Engine::Ref<Engine::Label>> lblAmount;
  Engine::Ref<WidgetProductBuy> btnAd;
  std::string pfKeyCount = "_RS_ADREWARD_COUNT";  // result screens since it was last offered

  int incrAmount = 0;
  bool rewarded = false;
};

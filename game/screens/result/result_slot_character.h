#pragma once

#include "engine/ui/text/label.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/result/result_slot_base.h"

// A draw for coins, or how far the player is from one.
class ResultSlotCharacter : public ResultSlotBase {
 public:
  static void Describe(Engine::Fields<ResultSlotCharacter>& fields);

  bool CanUse() override;
  void Init() override;
  void Reload() override;

 private:
  void OnPurchasedGatcha(bool success);
  void OnCompleteGatcha(bool success);
  void ShowNeed();

  float prob = 0.5f;  // of being offered when the coins are short
  Engine::Ref<WidgetProductBuy> btnCoin;
  Engine::Ref<Engine::Label> lblNeed;
};

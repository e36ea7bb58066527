#pragma once

#include "engine/ui/text/label.h"
#include "game/screens/buy/widget_product_buy.h"

// Buy widgets that also show their price. Each label is optional.

// Shows how many videos are still to be watched.
class WidgetProductBuyAd : public WidgetProductBuy {
 public:
  static void Describe(Engine::Fields<WidgetProductBuyAd>& fields) {
    fields.Inherit<WidgetProductBuy>().Add("lblCount", &WidgetProductBuyAd::lblCount);
  }

  void UpdateStatus() override;

 private:
  Engine::Ref<Engine::Label> lblCount;
};

// Shows the price of a StoreProductInfo as the store writes it.
class WidgetProductBuyCash : public WidgetProductBuy {
 public:
  static void Describe(Engine::Fields<WidgetProductBuyCash>& fields) {
    fields.Inherit<WidgetProductBuy>().Add("lblPrice", &WidgetProductBuyCash::lblPrice);
  }

  void UpdateStatus() override;

 private:
  Engine::Ref<Engine::Label> lblPrice;
};

class WidgetProductBuyMoney : public WidgetProductBuy {
 public:
  static void Describe(Engine::Fields<WidgetProductBuyMoney>& fields) {
    fields.Inherit<WidgetProductBuy>().Add("lblPrice", &WidgetProductBuyMoney::lblPrice);
  }

  void UpdateStatus() override;

 private:
  Engine::Ref<Engine::Label> lblPrice;
};

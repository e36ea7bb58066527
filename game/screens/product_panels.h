#pragma once

#include <memory>

#include "engine/ui/controls/button.h"
#include "game/core/data/product_info.h"
#include "game/screens/panel_base.h"

// A screen about one product, with a button that closes it.
class ProductPanel : public PanelBase {
 public:
  static void Describe(Engine::Fields<ProductPanel>& fields) {
    fields.Inherit<PanelBase>().Add("btnClose", &ProductPanel::btnClose);
  }

  virtual void Init(std::shared_ptr<ProductInfo> newProduct) { product = std::move(newProduct); }

 protected:
  void OnStart() override {
    if (btnClose) btnClose->onClick.Add(this, [this] { Close(false); });
  }

  Engine::Ref<Engine::Button> btnClose;
  std::shared_ptr<ProductInfo> product;
};

// What a buy widget opens after a purchase.
class VPanelCompleteBuy : public ProductPanel {};

// What a buy widget opens when a price cannot be paid. It is not told the product.
class VPanelNotEnough : public ProductPanel {};

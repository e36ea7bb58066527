#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/sound/sound_item_info.h"
#include "game/core/data/product_info.h"

// A price button. It pays for one product with coins, rewarded videos or real money, as the product's price says.
//
// Each click is one interaction: `onClick`, the payment, `onPurchased`, the feedback screen, `onComplete`. Hand out the
// goods in `onPurchased`, since a feedback screen may be open for as long as the game is.
class WidgetProductBuy : public Engine::Behaviour {
 public:
  using Product = std::shared_ptr<ProductInfo>;
  using Predicate = std::function<bool(const ProductInfo&)>;
  using Outcome = Engine::Callback<bool>;

  static void Describe(Engine::Fields<WidgetProductBuy>& fields);

  // `adLocation` names the place of a video in analytics. A second call replaces everything.
  void Init(Product product, std::string adLocation, Engine::Callback<> onClick, Outcome onPurchased,
            Outcome onComplete);
  bool isInit() const { return isInit_; }

  const Product& product() const { return product_; }
  void SetProduct(Product product);
  void SetBuyPredicate(Predicate canBuy) { canBuy_ = std::move(canBuy); }

  bool isEnabled() const { return btnBuy->isEnabled(); }
  void setIsEnabled(bool isEnabled) { btnBuy->setIsEnabled(isEnabled); }

  void Click() { OnClick_Buy(); }

  virtual bool CanBuy() const;
  virtual void UpdateStatus();

 private:
  void OnClick_Buy();
  void BuyProduct();
  void BuyProduct_Ad();
  void BuyProduct_Cash();
  void BuyProduct_Money();
  void OnComplete_BuyProduct_Ad(bool success);
  void OnComplete_BuyProduct_Cash(bool success);
  void OnComplete_BuyProduct_Money(bool success);
  void OnComplete_BuyProduct(bool success);

  Engine::Ref<Engine::Button> btnBuy;
  bool useDisableState = false;   // else the button's state is left to the screen
  bool usePredicateFunc = false;  // the button's state also follows the predicate
  bool usePurchasedSound = false;
  Orvane::SoundItemInfo sndPurchased;

  // Empty or "UNKNOWN" for no screen.
  std::string confirmPanelType;           // before coins are paid; it accepts by closing with true
  std::string notEnoughPanelType;         // never opened for a video price
  std::string completeFeedbackPanelType;  // a VPanelCompleteBuy
  std::string storeWaitingPanelType;      // closes itself; without one, input is blocked

  Product product_;
  std::string adLocation_;
  Predicate canBuy_ = [](const ProductInfo&) { return true; };
  Engine::Callback<> onClick_;
  Outcome onPurchased_, onComplete_;
  bool isInit_ = false;
};

#pragma once

#include "engine/services/store/store_sdk.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// The game's one way to in-app purchases. Until Init has been answered with success, every purchase and every restore
// answers false at once.
class IAPControl : public SingletonMB<IAPControl>, public Engine::StoreListener {
 public:
  enum class PurchaseState { None, Purchasing };

  struct ProductInfo {
    std::string id;
    std::string price;  // as the store writes it
  };

  static constexpr std::string_view CACHED_PRICE_PREFIX = "_PRODUCT_PRICE_";

  // `onPurchaseRestored` receives the id of every product that the store reports without being asked for it.
  void Init(Engine::Callback<bool> onStoreInitialized, Engine::Callback<const std::string&> onPurchaseRestored);

  // The store has answered, with success or with failure.
  bool isInitialized() const { return isInitialized_; }
  bool canUse() const { return isInitialized_ && isReady_; }

  // The store's price, else the one remembered from an earlier run, else empty.
  std::string GetLocalizedPrice(const std::string& id) const;

  void Purchase(const std::string& id, Engine::Callback<bool> onPurchased);

  // Only Apple's stores restore on request.
  void RestorePurchases(Engine::Callback<bool> onRestore);

 private:
  void OnInitializeFailed(Engine::StoreFailure error) override;
  Processing ProcessPurchase(const Engine::StoreProduct* product) override;
  void OnPurchaseFailed(const Engine::StoreProduct& product, Engine::PurchaseFailure failureReason) override;
  void OnInitialized(Engine::StoreController& controller, Engine::StoreExtensions& extensions) override;

  bool IsPurchasing(const std::string& id) const;
  void EndPurchase(bool success);

  bool isInitialized_ = false;
  bool isReady_ = false;
  Engine::StoreController* storeController_ = nullptr;
  Engine::StoreExtensions* extensionProvider_ = nullptr;
  std::map<std::string, ProductInfo> products_;
  PurchaseState purchaseState_ = PurchaseState::None;
  std::string purchasingId_;
  Engine::Callback<bool> onStoreInitialized_;
  Engine::Callback<bool> onPurchased_;
  Engine::Callback<const std::string&> onPurchaseRestored_;
};

}  // namespace Orvane

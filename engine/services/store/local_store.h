#pragma once

#include <optional>

#include "engine/services/late_answers.h"
#include "engine/services/store/store_sdk.h"

namespace Engine {

// The store of a platform that has none. It charges nothing; its fields say how it answers.
class LocalStore final : public StoreSdk, StoreController, StoreExtensions {
 public:
  struct Offer {
    std::string price = "$0.99";
    std::string currency = "USD";
    bool isAvailable = true;
  };

  static LocalStore& instance();

  void Initialize(Ref<StoreListener> listener, const StoreConfiguration& configuration) override;

  // Tells the listener of a purchase, whether or not it asked for one. An unknown id makes a report without a product.
  void Report(const std::string& productId);

  // How it behaves.
  LateAnswers answers;
  std::map<std::string, Offer> offers;  // by product id; the others get the default offer
  std::optional<StoreFailure> initializeFailure;
  std::optional<PurchaseFailure> purchaseFailure;
  bool throwsOnPurchase = false;
  bool restoreSucceeds = true;
  std::vector<std::string> owned;  // what a restore reports

  // What it was asked.
  int initializations = 0;
  std::vector<std::string> pending;  // reported, and not confirmed as complete

 private:
  std::span<const StoreProduct> products() const override { return products_; }
  void InitiatePurchase(const StoreProduct& product) override;
  void RestoreTransactions(Callback<bool> onResult) override;

  void Stock(const StoreConfiguration& configuration);
  void Tell(std::function<void(StoreListener&)> news);

  Ref<StoreListener> listener_;
  std::vector<StoreProduct> products_;
  std::map<std::string, ProductType> types_;
};

}  // namespace Engine

#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace Engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  Unknown
};

// The catalogue that the application declares.
struct StoreConfiguration {
  struct Definition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;  // by the store's name
  };

  void AddProduct(Definition definition) { products.push_back(std::move(definition)); }

  std::vector<Definition> products;
};

// A product as the store offers it.
struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  bool availableToPurchase = true;
  std::string localizedPrice;
  std::string isoCurrencyCode;
};

class StoreController {
 public:
  virtual std::span<const StoreProduct> products() const = 0;

  // May throw when the purchase cannot even begin.
  virtual void InitiatePurchase(const StoreProduct& product) = 0;

  const StoreProduct* FindProduct(const std::string& id) const {
    for (const StoreProduct& product : products()) {
      if (product.id == id) return &product;
    }
    return nullptr;
  }

 protected:
  ~StoreController() = default;
};

// What only some stores can do.
class StoreExtensions {
 public:
  // Apple's stores: what the player owns arrives through ProcessPurchase.
  virtual void RestoreTransactions(Callback<bool> onResult) = 0;

 protected:
  ~StoreExtensions() = default;
};

class StoreListener {
 public:
  enum class Processing { Complete, Pending };

  virtual void OnInitializeFailed(StoreFailure error) = 0;
  // Null when the report names no product. A pending purchase is reported again at the next initialisation.
  virtual Processing ProcessPurchase(const StoreProduct* product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure failureReason) = 0;
  // Both last as long as the process.
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;

 protected:
  ~StoreListener() = default;
};

// An in-app purchase service. It answers on the main thread.
class StoreSdk {
 public:
  // This platform's.
  static StoreSdk& current();

  virtual ~StoreSdk() = default;

  virtual void Initialize(Ref<StoreListener> listener, const StoreConfiguration& configuration) = 0;
};

}  // namespace Engine

/*
 * Answers the store interfaces from its own public fields and sends the listener its news through
 * the answers queue. Initialize stocks the products from the catalogue and the offers, hands over
 * the controller and extensions, and reports again what was left pending. Purchases that succeed
 * and restores both go through Report, where the listener's reply decides whether the id joins the
 * pending list.
 */
#include "engine/services/store/local_store.h"

#include <algorithm>

#include "engine/host/application.h"

namespace Engine {
namespace {

// Every platform but Apple's two looks under "GooglePlay". A missing or empty entry falls back to
// the product's own id.
std::string StoreSpecificId(const StoreConfiguration::Definition& product) {
  const Platform platform = Application::host().device().platform;
  const bool isApple = platform == Platform::IPhone || platform == Platform::MacOS;
  const auto found = product.storeIds.find(isApple ? "AppleAppStore" : "GooglePlay");
  return found != product.storeIds.end() && !found->second.empty() ? found->second : product.id;
}

}  // namespace

StoreSdk& StoreSdk::current() { return LocalStore::instance(); }

LocalStore& LocalStore::instance() {
  static auto* const store = new LocalStore;
  return *store;
}

void LocalStore::Initialize(Ref<StoreListener> listener, const StoreConfiguration& configuration) {
  ++initializations;
  listener_ = listener;
  // A failure leaves the pending purchases in place, for an initialisation that succeeds.
  if (initializeFailure) {
    return Tell([failure = *initializeFailure](StoreListener& told) { told.OnInitializeFailed(failure); });
  }
  Stock(configuration);
  Tell([this](StoreListener& told) { told.OnInitialized(*this, *this); });
  // The list is emptied first, because each report may put its id back. Looping over the member
  // itself would walk a vector that can grow meanwhile.
  for (const std::string& id : std::exchange(pending, {})) Report(id);
}

void LocalStore::Stock(const StoreConfiguration& configuration) {
  products_.clear();
  for (const StoreConfiguration::Definition& product : configuration.products) {
    const Offer& offer = offers[product.id];
    products_.push_back({product.id, StoreSpecificId(product), offer.isAvailable, offer.price, offer.currency});
    types_[product.id] = product.type;
  }
}

void LocalStore::Report(const std::string& productId) {
  Tell([this, productId](StoreListener& told) {
    // The product is looked up when the news is delivered, not when it is posted, so no pointer
    // into products_ is held that a new Stock would leave dangling.
    if (told.ProcessPurchase(FindProduct(productId)) == StoreListener::Processing::Pending)
      pending.push_back(productId);
  });
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
  if (throwsOnPurchase) throw std::runtime_error("The store cannot be reached.");
  if (purchaseFailure) {
    return Tell(
        [product, failure = *purchaseFailure](StoreListener& told) { told.OnPurchaseFailed(product, failure); });
  }
  // An id that was never stocked gets the map's default, Consumable, and so is not kept. Other
  // kinds are listed once, however often they are bought.
  const bool isKept = types_[product.id] != ProductType::Consumable;
  if (isKept && std::ranges::find(owned, product.id) == owned.end()) owned.push_back(product.id);
  Report(product.id);
}

void LocalStore::RestoreTransactions(Callback<bool> onResult) {
  if (restoreSucceeds) {
    for (const std::string& id : owned) Report(id);
  }
  answers.Post(Owner::Process(), std::bind_front(onResult, restoreSucceeds));
}

void LocalStore::Tell(std::function<void(StoreListener&)> news) {
  // The listener is captured by copy, so news already posted still goes to it after another
  // Initialize has replaced listener_.
  answers.Post(listener_, [listener = listener_, news = std::move(news)] { news(*listener); });
}

}  // namespace Engine

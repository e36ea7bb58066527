/*
 * Connects the game's purchase calls with the store SDK's reports. Init hands over the configured
 * catalogue with this object as listener, and OnInitialized keeps the controller and extensions
 * that Purchase and RestorePurchases work through. A purchase stays open from Purchase until
 * EndPurchase, and reports are matched to it by product id. Prices also go to EncryptedPrefs, so
 * that one can be shown before the store has answered.
 */
#include "framework/services/store/iap_control.h"

#include "engine/host/application.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/services/http/request_util.h"
#include "framework/services/store/store_settings.h"
#include "framework/state/store/encrypted_prefs.h"

using namespace Engine;

namespace Orvane {
namespace {

std::string PriceKey(const std::string& id) { return std::string(IAPControl::CACHED_PRICE_PREFIX) + id; }

bool IsApplePlatform() {
  const Platform platform = Application::host().device().platform;
  return platform == Platform::IPhone || platform == Platform::MacOS;
}

}  // namespace

void IAPControl::Init(Callback<bool> onStoreInitialized, Callback<const std::string&> onPurchaseRestored) {
  onStoreInitialized_ = std::move(onStoreInitialized);
  onPurchaseRestored_ = std::move(onPurchaseRestored);
  if (canUse()) return onStoreInitialized_.Take()(true);

  StoreConfiguration builder;
  StoreSettings::instance().AddProducts(builder);
  StoreSdk::current().Initialize({this, handle()}, builder);
}

void IAPControl::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  storeController_ = &controller;
  extensionProvider_ = &extensions;
  products_.clear();
  for (const StoreProduct& product : controller.products()) {
    // A currency code that is already set is kept, whatever the products say.
    if (PlatformUtil::GetCurrencyCode().empty()) PlatformUtil::SetCurrencyCode(product.isoCurrencyCode);
    products_[product.id] = {product.id, product.localizedPrice};
    EncryptedPrefs::SetString(PriceKey(product.id), product.localizedPrice);
  }
  purchaseState_ = PurchaseState::None;
  isInitialized_ = isReady_ = true;
  onStoreInitialized_.Take()(true);
}

void IAPControl::OnInitializeFailed(StoreFailure /*error*/) {
  isInitialized_ = true;
  isReady_ = false;
  onStoreInitialized_.Take()(false);
}

std::string IAPControl::GetLocalizedPrice(const std::string& id) const {
  const auto found = products_.find(id);
  if (found != products_.end() && !found->second.price.empty()) return found->second.price;
  return EncryptedPrefs::GetString(PriceKey(id));
}

void IAPControl::Purchase(const std::string& id, Callback<bool> onPurchased) {
  // One at a time: the player may be paying for the first at this moment, and its answer must not be lost.
  if (purchaseState_ == PurchaseState::Purchasing) return onPurchased(false);

  onPurchased_ = std::move(onPurchased);
  const StoreProduct* product = canUse() ? storeController_->FindProduct(id) : nullptr;
  if (!product || !product->availableToPurchase) return EndPurchase(false);

  // State and id are set before the store is called, so that a report arriving during the call
  // already matches in IsPurchasing.
  purchaseState_ = PurchaseState::Purchasing;
  purchasingId_ = id;
  try {
    storeController_->InitiatePurchase(*product);
  } catch (const std::exception&) {
    EndPurchase(false);
  }
}

IAPControl::Processing IAPControl::ProcessPurchase(const StoreProduct* product) {
  // A null product ends the open purchase with false, and the awaited one ends it with true. Any
  // other goes to the restore handler: if "b" arrives while "a" is being bought, "a" stays open.
  if (!product || IsPurchasing(product->id)) {
    EndPurchase(product != nullptr);
  } else {
    onPurchaseRestored_(product->id);
  }
  return Processing::Complete;
}

void IAPControl::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure failureReason) {
  // Whether the failure concerns the open purchase is settled now, before any report is sent. With
  // reporting on, the purchase ends only once the request is answered, and until then Purchase
  // refuses new ones.
  const auto end = [this, isAwaited = IsPurchasing(product.id)](const nlohmann::json* /*answer*/) {
    if (isAwaited) EndPurchase(false);
  };
  StoreSettings& settings = StoreSettings::instance();
  if (!settings.reportErrorToServer()) return end(nullptr);

  HttpForm report;
  report.AddField("uid", PlatformUtil::GetUniqueIdentifier())
      .AddField("pid", product.storeSpecificId)
      .AddField("reason", EnumName(failureReason));
  RequestUtil::Api(settings.GetReportErrorUri(), report, settings.GetHeaders(), settings.UseSecureConnect(),
                   {this, end});
}

bool IAPControl::IsPurchasing(const std::string& id) const {
  return purchaseState_ == PurchaseState::Purchasing && id == purchasingId_;
}

void IAPControl::EndPurchase(bool success) {
  // Reset before the callback runs, so that the callback may itself start the next purchase.
  purchaseState_ = PurchaseState::None;
  onPurchased_.Take()(success);
}

void IAPControl::RestorePurchases(Callback<bool> onRestore) {
  if (!canUse() || !IsApplePlatform()) return onRestore(false);
  extensionProvider_->RestoreTransactions(std::move(onRestore));
}

}  // namespace Orvane

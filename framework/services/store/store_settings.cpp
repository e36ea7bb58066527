/*
 * Names the settings' fields for Engine::Fields and turns the configured rows into what the store
 * builder and the HTTP requests take. IAPControl reads the catalogue at Init and the headers when
 * it reports a failed purchase.
 */
#include "framework/services/store/store_settings.h"

using namespace Engine;

namespace Orvane {

void RequestHeader::Describe(Fields<RequestHeader>& fields) {
  fields.Add("key", &RequestHeader::key).Add("value", &RequestHeader::value);
}

void StoreProductInfo::Describe(Fields<StoreProductInfo>& fields) {
  fields.Add("id", &StoreProductInfo::id)
      .Add("type", &StoreProductInfo::type)
      .Add("googlePlayId", &StoreProductInfo::googlePlayId)
      .Add("appleAppStoreId", &StoreProductInfo::appleAppStoreId);
}

void StoreSettings::Describe(Fields<StoreSettings>& fields) {
  fields.Add("useServer", &StoreSettings::useServer)
      .Add("useSecure", &StoreSettings::useSecure)
      .Add("reportErrorUri", &StoreSettings::reportErrorUri)
      .Add("requestHeaders", &StoreSettings::requestHeaders)
      .Add("products", &StoreSettings::products);
}

void StoreSettings::AddProducts(StoreConfiguration& builder) const {
  for (const StoreProductInfo& row : products) {
    // The game's own id leads, and each store's id is filed under that store's name.
    builder.AddProduct({row.id, row.type, {{"GooglePlay", row.googlePlayId}, {"AppleAppStore", row.appleAppStoreId}}});
  }
}

const HttpHeaders& StoreSettings::GetHeaders() {
  // Built on first use and then kept: rows changed after that have no effect while the map holds
  // anything.
  if (headers_.empty()) {
    for (const auto& [key, value] : requestHeaders) headers_[key] = value;
  }
  return headers_;
}

}  // namespace Orvane

#pragma once

#include "engine/net/http_message.h"
#include "engine/services/store/store_sdk.h"
#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

struct RequestHeader {
  static void Describe(Engine::Fields<RequestHeader>& fields);

  std::string key, value;
};

// One product, under the game's id and each store's.
struct StoreProductInfo {
  static void Describe(Engine::Fields<StoreProductInfo>& fields);

  std::string id;
  Engine::ProductType type = Engine::ProductType::Consumable;
  std::string googlePlayId, appleAppStoreId;
};

// The catalogue, and the server that hears of failed purchases.
class StoreSettings : public SingletonSO<StoreSettings> {
 public:
  static void Describe(Engine::Fields<StoreSettings>& fields);

  void AddProducts(Engine::StoreConfiguration& builder) const;

  bool reportErrorToServer() const { return useServer && !reportErrorUri.empty(); }
  bool UseSecureConnect() const { return useSecure; }
  const std::string& GetReportErrorUri() const { return reportErrorUri; }
  // Of two rows with one key, the later counts.
  const Engine::HttpHeaders& GetHeaders();

  bool useServer = false;
  bool useSecure = false;
  std::string reportErrorUri;
  std::vector<RequestHeader> requestHeaders;
  std::vector<StoreProductInfo> products;

 private:
  Engine::HttpHeaders headers_;
};

}  // namespace Orvane

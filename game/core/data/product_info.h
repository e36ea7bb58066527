#pragma once

#include <string>

#include "game/core/data/money.h"

enum class ProductItemType { coin = 1, character, continueGame };

// Something that can be bought. A buy widget and the screens around it share one through std::shared_ptr, so that a
// draw can fill in the id of what was won.
struct ProductInfo {
  ProductInfo() = default;
  ProductInfo(ProductItemType type, int id, int amount, Money price = {})
      : type(type), id(id), amount(amount), price(price) {}
  virtual ~ProductInfo() = default;

  // The item's id in analytics.
  std::string ToString() const { return std::to_string(static_cast<int>(type)) + ':' + std::to_string(id); }

  ProductItemType type{};
  int id = 0;  // of a character
  int amount = 0;
  Money price;
};

struct StoreProductInfo : ProductInfo {
  StoreProductInfo() { price = Money::DEFAULT_PRICE_CASH; }

  std::string storeProductId;
  std::string localizedPrice;
};

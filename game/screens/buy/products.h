/*
 * Builds a new product for each offer, ready to hand to a buy widget. The caller sets the amount
 * for coins and the price for the other two, whose amount is 1.
 */
#pragma once

#include <memory>

#include "game/core/data/product_info.h"

// What the screens have on sale.
namespace Products {

inline std::shared_ptr<ProductInfo> CoinsForVideo(int amount) {
  return std::make_shared<ProductInfo>(ProductItemType::coin, 0, amount, Money::DEFAULT_PRICE_AD);
}

inline std::shared_ptr<ProductInfo> Draw(Money price) {
  return std::make_shared<ProductInfo>(ProductItemType::character, 0, 1, price);
}

inline std::shared_ptr<ProductInfo> Continue(Money price) {
  return std::make_shared<ProductInfo>(ProductItemType::continueGame, 0, 1, price);
}

}  // namespace Products

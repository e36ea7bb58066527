#pragma once

#include <memory>

#include "game/core/data/product_info.h"
#include "game/core/services/analytic_helper.h"

// The draw of a character that the player does not own yet, as every screen that sells it sees it.
namespace Gatcha {

// At the current price.
std::shared_ptr<ProductInfo> CoinProduct();

// Someone is left to draw, and the coins reach the price.
bool CanBuyWithCoins();

// For a draw that has been paid for. Each counts it, raises the price of the next, and selects who was drawn.
void DrawForCoins(AnalyticHelper::BuyLocations location);
void DrawForVideo();

}  // namespace Gatcha

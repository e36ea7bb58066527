/*
 * Adds a price or a remaining count to the buy button, refreshed after the base class has updated
 * the button's state.
 */
#include "game/screens/buy/labelled_buy_widgets.h"

#include "framework/foundation/numbers/numeric_extension.h"
#include "game/core/data/game_data.h"

using namespace Engine;
using namespace Orvane;

void WidgetProductBuyAd::UpdateStatus() {
  WidgetProductBuy::UpdateStatus();
  // A price of 3 videos with 1 already counted shows 2.
  const int videos = product()->price.amount;
  if (!lblCount || videos <= 0) return;
  lblCount->setText(std::to_string(videos - GameData::instance().GetRewardAdViewCount(product()->id)));
}

void WidgetProductBuyCash::UpdateStatus() {
  WidgetProductBuy::UpdateStatus();
  // The cast is to a reference, so a product that is not a StoreProductInfo throws std::bad_cast.
  if (lblPrice) lblPrice->setText(dynamic_cast<const StoreProductInfo&>(*product()).localizedPrice);
}

void WidgetProductBuyMoney::UpdateStatus() {
  WidgetProductBuy::UpdateStatus();
  if (lblPrice) lblPrice->setText(NumericExtension::FormatNumber(product()->price.amount));
}

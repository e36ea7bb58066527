/*
 * Performs the draw and answers what it costs and whether it can be had. Both routes, coins and
 * video, end in one Draw and differ only in the action counted and the location reported.
 */
#include "game/screens/characters/gatcha.h"

#include "framework/services/achievement/achieve_control.h"
#include "game/core/data/game_data.h"
#include "game/core/services/achieve_helper.h"
#include "game/screens/buy/products.h"

namespace Gatcha {
namespace {

void Draw(std::string_view action, AnalyticHelper::BuyLocations location) {
  auto& counters = Orvane::Achievement::AchieveControl::instance();
  counters.Incr(DefineAchieveKeys::CAT_GATCHA, action, "", false, 1, false);
  counters.Flush();

  GameData& data = GameData::instance();
  data.ResetGatchaPrice();
  const int id = data.SetGatchaResult();
  // A negative id means that nobody was drawn: the count has gone up by then, but nothing is
  // reported and the selection stays.
  if (id < 0) return;
  AnalyticHelper::ReportBuy({ProductItemType::character, id, 1}, location);
  data.SetSelectedCharacter(id);
}

}  // namespace

std::shared_ptr<ProductInfo> CoinProduct() {
  return Products::Draw({MoneyType::coin, GameData::instance().GetGatchaPrice()});
}

bool CanBuyWithCoins() {
  const GameData& data = GameData::instance();
  // Reads the price afresh, so the answer can change after each draw.
  return data.HasBuyableCharacter() && data.CanBuy(data.GetGatchaPrice());
}

void DrawForCoins(AnalyticHelper::BuyLocations location) { Draw(DefineAchieveKeys::ACT_GATCHA_COIN, location); }
void DrawForVideo() { Draw(DefineAchieveKeys::ACT_GATCHA_FREE, AnalyticHelper::BuyLocations::more); }

}  // namespace Gatcha

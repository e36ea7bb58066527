/*
 * Sells one character draw for coins from the result screen. Reload brings the product, the button
 * and the progress text in line with the current price and coins; a completed draw then switches
 * the button off until the next Reload.
 */
#include "game/screens/result/result_slot_character.h"

#include "engine/core/format.h"
#include "framework/foundation/math/math_util.h"
#include "game/core/data/game_data.h"
#include "game/screens/characters/gatcha.h"

using namespace Engine;
using namespace Orvane;

namespace {

bool CoinsReachPrice() {
  const GameData& data = GameData::instance();
  return data.CanBuy(data.GetGatchaPrice());
}

}  // namespace

void ResultSlotCharacter::Describe(Fields<ResultSlotCharacter>& fields) {
  fields.Add("prob", &ResultSlotCharacter::prob)
      .Add("btnCoin", &ResultSlotCharacter::btnCoin)
      .Add("lblNeed", &ResultSlotCharacter::lblNeed);
}

// Enough coins make the offer certain, and lots are drawn only when they are short.
bool ResultSlotCharacter::CanUse() { return CoinsReachPrice() || MathUtil::RandomBool(prob); }

void ResultSlotCharacter::Init() {
  btnCoin->Init(Gatcha::CoinProduct(), "",
                {this, [] { AnalyticHelper::ReportResultAction(AnalyticHelper::ResultActions::gatcha); }},
                {this, &ResultSlotCharacter::OnPurchasedGatcha}, {this, &ResultSlotCharacter::OnCompleteGatcha});
  Reload();
}

// A draw on the character screen may have raised the price meanwhile.
void ResultSlotCharacter::Reload() {
  btnCoin->SetProduct(Gatcha::CoinProduct());
  btnCoin->setIsEnabled(Gatcha::CanBuyWithCoins());
  // The text depends on the coins alone, while the button follows Gatcha::CanBuyWithCoins, so the
  // two are decided separately.
  CoinsReachPrice() ? lblNeed->setText("") : ShowNeed();
}

void ResultSlotCharacter::OnPurchasedGatcha(bool success) {
  if (success) Gatcha::DrawForCoins(AnalyticHelper::BuyLocations::slot);
}

// One draw for each showing of the screen.
void ResultSlotCharacter::OnCompleteGatcha(bool success) {
  if (!success) return;
  btnCoin->SetProduct(Gatcha::CoinProduct());
  btnCoin->setIsEnabled(false);
  // Shown even if the coins would pay for another draw, because the button is now off.
  ShowNeed();
}

void ResultSlotCharacter::ShowNeed() {
  const GameData& data = GameData::instance();
  // With 40 coins and a price of 100 this reads "40/100".
  lblNeed->setText(Format("{0}/{1}", data.Value<int>(DataKey::GAME_MONEY), data.GetGatchaPrice()));
}

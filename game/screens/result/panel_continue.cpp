/*
 * Runs a countdown beside two ways to pay for a continue. Starting a purchase halts the countdown,
 * a failed one starts it again, and a successful one closes the screen and dispatches
 * GameContinue. When the countdown ends, or the back key is pressed, the screen closes and the
 * step before the result is pushed instead.
 */
#include "game/screens/result/panel_continue.h"

#include "framework/services/achievement/achieve_control.h"
#include "framework/state/events/event_bus.h"
#include "framework/ui/vibration/vibration_control.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/run_events.h"
#include "game/core/services/achieve_helper.h"
#include "game/screens/buy/products.h"

using namespace Engine;
using namespace Orvane;

void PanelContinue::Describe(Fields<PanelContinue>& fields) {
  fields.Inherit<PanelBase>()
      .Add("counter", &PanelContinue::counter)
      .Add("btnCoin", &PanelContinue::btnCoin)
      .Add("btnAd", &PanelContinue::btnAd);
}

namespace {

WidgetProductBuy::Product CoinPrice() {
  return Products::Continue({MoneyType::coin, GameSettings::instance().continuePrice});
}

WidgetProductBuy::Product VideoPrice() { return Products::Continue(Money::DEFAULT_PRICE_AD); }

}  // namespace

void PanelContinue::OnAwake() {
  // The buttons are bound once the screen has opened, but show their prices while it opens.
  btnCoin->SetProduct(CoinPrice());
  // Reads the price back from the button, so the product has to be set first.
  btnCoin->setIsEnabled(GameData::instance().CanBuy(btnCoin->product()->price.amount));
  btnAd->SetProduct(VideoPrice());
  counter->setEnabled(false);
  counter->ResetToBeginning();  // so that it shows its first number while the screen opens
  counter->onFinished.Add(this, &PanelContinue::OnFinished_Counter);
  counter->onChange.Add(this, &PanelContinue::OnChange_Counter);
}

void PanelContinue::OnStart() {
  RunCountdown();
  // Both buttons share this callback, so either purchase halts the countdown before it begins.
  const Callback<> onClick(this, &PanelContinue::OnBeforeBuy);
  btnCoin->Init(CoinPrice(), "", onClick, {}, {this, &PanelContinue::OnContinueByCoin});
  btnCoin->setIsEnabled(GameData::instance().CanBuy(btnCoin->product()->price.amount));
  btnAd->Init(VideoPrice(), "continueGame", onClick, {}, {this, &PanelContinue::OnContinueByAd});
}

// The countdown

void PanelContinue::RunCountdown() {
  // Back to the start, so that a failed purchase gives the player the whole countdown again and
  // not just what was left of it.
  counter->setFactor(0);
  counter->setEnabled(true);
  CatchFallThroughTouchEvent({this, &PanelContinue::OnClick_Screen}, true);
}

void PanelContinue::OnClick_Screen() {
  // Taps count only while the countdown runs, not during a purchase.
  if (counter->enabled()) counter->IncrCount(1);
}

void PanelContinue::OnChange_Counter() { VibrationControl::Vibrate(VibrationStyle::SELECTION); }

// The back key and the countdown's end can fall into one frame.
void PanelContinue::OnFinished_Counter() {
  // Without this check a second call would close the screen again and push the next one twice.
  if (willDispose()) return;
  Close(true);
  navigationController->PushPanel(PanelType::GAME_RESULT_BEFORE);
}

// The purchase

void PanelContinue::OnBeforeBuy() {
  counter->setEnabled(false);
  // The empty callback replaces OnClick_Screen until RunCountdown sets it again.
  CatchFallThroughTouchEvent({}, true);
}

void PanelContinue::OnAfterBuy(bool success) {
  // After a success the counter stays disabled, so it cannot run out while the screen closes.
  if (!success) RunCountdown();
}

void PanelContinue::OnContinueByCoin(bool success) {
  OnAfterBuy(success);
  if (success) Continue(AnalyticHelper::ContinueTypes::coin);
}

void PanelContinue::OnContinueByAd(bool success) {
  OnAfterBuy(success);
  if (!success) return;
  // Set before Continue dispatches GameContinue, so that its listeners already see how the run was
  // continued.
  Game::continuedByAd = true;
  Continue(AnalyticHelper::ContinueTypes::ad);
}

void PanelContinue::Continue(AnalyticHelper::ContinueTypes paidWith) {
  Close(true);
  EventBusSystem::EventBus::Dispatch(InGameEventType::GameContinue);
  auto& counters = Achievement::AchieveControl::instance();
  counters.Incr(DefineAchieveKeys::CAT_CONTINUE, "", "", false, 1, false);
  counters.Flush();
  AnalyticHelper::ReportGameContinue(paidWith);
}

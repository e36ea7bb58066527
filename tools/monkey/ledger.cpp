#include "tools/monkey/ledger.h"

#include <algorithm>

#include "engine/services/ads/local_ad_sdk.h"
#include "framework/state/events/event_bus.h"
#include "framework/state/store/encrypted_prefs.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/runner/character_control.h"
#include "tools/monkey/violation.h"

using namespace Orvane;

namespace {

int GiftDueAt() { return EncryptedPrefs::GetInt("_RS_FREEREWARD_TIME"); }

}  // namespace

Ledger::Ledger()
    : coins_(GameData::instance().savedCoins()),
      giftDueAt_(GiftDueAt()),
      characters_(GameData::instance().GetCharacters().size()) {}

void Ledger::Check() {
  const GameData& data = GameData::instance();
  int change = data.savedCoins() - coins_;
  ExplainDraw(change);
  ExplainContinue(change);
  ExplainIncome(change);
  Require(change == 0, "the balance changed by {0} coins that were not earned, given or paid", change);
  Require(data.savedCoins() >= 0, "the balance is negative");
  Require(carried_ == 0 || (Game::character && !Game::character->isDead()) ||
              scene_ != UINavigationController::instance().handle(),
          "{0} collected coins never reached the balance", carried_);
  coins_ = data.savedCoins();
  Listen();
}

// A change of scene drops every subscription, and with it a run that was abandoned after a long suspension.
void Ledger::Listen() {
  if (scene_ == UINavigationController::instance().handle()) return;
  scene_ = UINavigationController::instance().handle();
  carried_ = 0;
  EventBusSystem::EventBus::Subscribe({this, &Ledger::OnEffect});
  EventBusSystem::EventBus::Subscribe({this, &Ledger::OnEvent});
}

void Ledger::OnEffect(InGameEffectType effect) {
  if (effect == InGameEffectType::GetCoin) carried_ += GameData::instance().GetLevel() + 1;
}

void Ledger::OnEvent(InGameEventType event) {
  tally_.runs += event == InGameEventType::GameStart;
  continues_ += event == InGameEventType::GameContinue;
  tally_.continues += event == InGameEventType::GameContinue;
}

void Ledger::ExplainDraw(int& change) {
  const GameSettings& settings = GameSettings::instance();
  for (; characters_ < GameData::instance().GetCharacters().size(); ++characters_, ++tally_.draws) {
    const int price = settings.priceGatchaBase + settings.priceGatchaIncr * static_cast<int>(characters_ - 1);
    if (change < 0) {
      change += price;
    } else {
      RedeemVideo("a character");
    }
  }
}

void Ledger::ExplainContinue(int& change) {
  for (; continues_ > 0; --continues_) {
    if (change < 0) {
      change += GameSettings::instance().continuePrice;
    } else {
      RedeemVideo("a continue");
    }
  }
}

void Ledger::ExplainIncome(int& change) {
  if (change <= 0) return;
  const GameSettings& settings = GameSettings::instance();
  if (carried_ > 0) {
    change -= std::exchange(carried_, 0);
  } else if (const int dueAt = GiftDueAt(); dueAt > giftDueAt_ && change == settings.rewardMoneyFreeMin) {
    giftDueAt_ = dueAt;
    change = 0;
  } else if (change == settings.rewardMoneyFreeMin || change == settings.rewardMoneyAdMin ||
             change == settings.gatchaAdRewardAmount) {
    RedeemVideo("coins");
    change = 0;
  }
}

void Ledger::RedeemVideo(const char* forWhat) {
  Require(++videosRedeemed_ <= Engine::LocalAdSdk::instance().rewardsGiven, "{0} came without a payment or a video",
          forWhat);
}

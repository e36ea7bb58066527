/*
 * Explains changes of the saved balance by what is seen from outside: coins touched, continues,
 * new characters, gifts and rewarded videos. A component on the runner adds touched coins to
 * carried_, the event bus counts continues, and Check lets each Explain step take its share off
 * the change until nothing may be left. What no coins paid for has to be covered by a video that
 * the advert service rewarded.
 */
#include "tools/monkey/ledger.h"

#include <algorithm>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/services/ads/local_ad_sdk.h"
#include "framework/foundation/reflection/object_extension.h"
#include "framework/state/events/event_bus.h"
#include "framework/state/store/encrypted_prefs.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/objects/item_coin.h"
#include "game/core/runner/character_control.h"
#include "tools/monkey/violation.h"

using namespace Orvane;

namespace {

int GiftDueAt() { return EncryptedPrefs::GetInt("_RS_FREEREWARD_TIME"); }

// Rides on the runner and sees every coin that it touches in play, which is what earns a coin, whatever the coin
// shows or plays for it.
class CoinWitness : public Engine::Behaviour, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Fields<CoinWitness>&) {}

  std::function<void(int)> onCoin;  // with the coin's worth

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    const Engine::Ref<ItemCoin> coin = other.sceneObject().GetComponent<ItemCoin>();
    if (!coin || !Game::character || !Game::character->isPlaying() || !onCoin) return;
    // An amount of 2 at level 3 is worth 2 * (3 + 1) = 8 coins.
    onCoin(ObjectExtension::GetField<int>(*coin, "amount") * (GameData::instance().GetLevel() + 1));
  }
};

}  // namespace

// Starts from the present balance and characters, so what was saved earlier needs no explanation.
// The scene and the runner stay unset until Check picks them up.
Ledger::Ledger()
    : coins_(GameData::instance().savedCoins()),
      giftDueAt_(GiftDueAt()),
      characters_(GameData::instance().GetCharacters().size()) {}

// A runner that outlives the ledger stops reporting to it.
Ledger::~Ledger() {
  if (!Game::character || Game::character->handle() != runner_) return;
  for (const Engine::Ref<CoinWitness>& witness : Game::character->sceneObject().GetComponents<CoinWitness>()) {
    witness->onCoin = nullptr;
  }
}

void Ledger::Check() {
  WatchTheRunner();
  const GameData& data = GameData::instance();
  int change = data.savedCoins() - coins_;
  // Spending comes first: it adds prices back to a negative change, and only what is positive
  // after that can be income.
  ExplainDraw(change);
  ExplainContinue(change);
  ExplainIncome(change);
  Require(change == 0, "the balance changed by {0} coins that were not earned, given or paid", change);
  Require(data.savedCoins() >= 0, "the balance is negative");
  Require(carried_ == 0 || (Game::character && !Game::character->isDead()) ||
              scene_ != UINavigationController::instance().handle(),
          "{0} collected coins never reached the balance", carried_);
  coins_ = data.savedCoins();
  // Runs last, so that the checks above still compare with the old scene_, which excuses coins
  // carried in a run that a change of scene cut off.
  Listen();
}

// A change of scene drops every subscription, and with it a run that was abandoned after a long suspension.
void Ledger::Listen() {
  if (scene_ == UINavigationController::instance().handle()) return;
  scene_ = UINavigationController::instance().handle();
  carried_ = 0;
  EventBusSystem::EventBus::Subscribe({this, &Ledger::OnEvent});
}

void Ledger::WatchTheRunner() {
  // One witness for each runner; a second on the same one would count its coins twice.
  if (!Game::character || Game::character->handle() == runner_) return;
  runner_ = Game::character->handle();
  Game::character->sceneObject().AddComponent<CoinWitness>().onCoin = [this](int worth) { carried_ += worth; };
}

void Ledger::OnEvent(InGameEventType event) {
  tally_.runs += event == InGameEventType::GameStart;
  continues_ += event == InGameEventType::GameContinue;
  tally_.continues += event == InGameEventType::GameContinue;
}

void Ledger::ExplainDraw(int& change) {
  const GameSettings& settings = GameSettings::instance();
  for (; characters_ < GameData::instance().GetCharacters().size(); ++characters_, ++tally_.draws) {
    // With a base of 100 and an increment of 50, a draw made while three characters are owned
    // costs 100 + 50 * 2 = 200.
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
    // A later due time shows that the gift was taken. Remembering it lets one due time explain one
    // gift; the same amount without a new due time has to come from a video.
    giftDueAt_ = dueAt;
    change = 0;
  } else if (change == settings.rewardMoneyFreeMin || change == settings.rewardMoneyAdMin ||
             change == settings.gatchaAdRewardAmount) {
    RedeemVideo("coins");
    change = 0;
  }
}

void Ledger::RedeemVideo(const char* forWhat) {
  // Both counts run on and are not reset here, so one reward pays for one thing: after two rewards
  // a third redemption throws.
  Require(++videosRedeemed_ <= Engine::LocalAdSdk::instance().rewardsGiven, "{0} came without a payment or a video",
          forWhat);
}

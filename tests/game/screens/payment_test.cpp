#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "engine/services/ads/local_ad_sdk.h"
#include "engine/services/store/local_store.h"
#include "framework/services/ads/ad_control.h"
#include "framework/services/store/iap_control.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/data/game_data.h"
#include "game/core/g.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "tests/game/game_test.h"

using namespace Engine;
using namespace Orvane;

namespace {

using Showing = LocalAdSdk::Showing;

// The whole game with the advert and store stand-ins started, as the game itself never does. Each video is watched,
// skipped or fails as the parameter says, and only a watched one may pay, once.
class PaymentTest : public GameTest, public testing::WithParamInterface<Showing> {
 protected:
  void SetUp() override {
    LocalAdSdk::instance().showing = GetParam();
    AdControl::instance().Init({{"APP_ID", "app"}, {"BANNER", "b"}, {"INTERSTITIAL", "i"}, {"VIDEO", "v"}}, false);
    IAPControl::instance().Init({}, {Owner::Process(), &G::OnPurchaseRestored});
    ASSERT_TRUE(game.StepUntil([&] { return Scene::name() == "Title" && !game.isBlocked(); }));
  }

  bool pays() const { return GetParam() == Showing::Watched; }

  // The screen is on top, open and taking input.
  void Settle(std::string_view screen, double seconds = 30) {
    ASSERT_TRUE(game.StepUntil([&] { return game.topScreen() == screen && !game.isBlocked(); }, seconds))
        << "waited for " << screen << " under " << game.topScreen();
  }

  void Click(std::string_view button) { ASSERT_TRUE(game.Click(button)) << button << " on " << game.topScreen(); }

  // Watches a video for the button, and waits for the screen under the video.
  void WatchFor(std::string_view button) {
    const std::string under = game.topScreen();
    const size_t shown = LocalAdSdk::instance().shownUnits.size();
    Click(button);
    Settle("ad_video");
    ASSERT_TRUE(game.StepUntil([&] { return game.topScreen() != "ad_video"; }));
    EXPECT_EQ(LocalAdSdk::instance().shownUnits.size(), shown + 1);
  }

  // Runs beyond the distance that a continue needs, and falls.
  void Die() {
    ASSERT_TRUE(game.StartRun());
    game.autopilot.emplace();
    ASSERT_TRUE(game.StepUntil([] { return GameData::instance().GetDistance() > 20; }, 120));
    game.autopilot.reset();
    ASSERT_TRUE(game.StepUntil([&] { return game.screens().size() > 1; }, 60));
  }

  static int coins() { return GameData::instance().savedCoins(); }
  static bool IsRunning() { return Game::character && Game::character->ready(); }
  bool Offers(std::string_view button) const { return std::ranges::count(game.buttons(), button) > 0; }
};

INSTANTIATE_TEST_SUITE_P(Videos, PaymentTest, testing::Values(Showing::Watched, Showing::Skipped, Showing::Fails),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(PaymentTest, TheVideoContinueRevivesOnce) {
  Die();
  Settle("game_continue");
  const int before = coins();
  bool revived = false;
  game.afterFrame = [&] { revived = revived || (game.screens().size() == 1 && IsRunning()); };
  WatchFor("btnAd");
  if (pays()) {
    ASSERT_TRUE(game.StepUntil([&] { return revived; }));
    game.afterFrame = {};
    ASSERT_TRUE(game.StepUntil([&] { return game.screens().size() > 1; }, 120));
    EXPECT_NE(game.topScreen(), "game_continue");  // there is one continue a run
  } else {
    EXPECT_EQ(game.topScreen(), "game_continue");
  }
  Settle("game_result", 60);
  EXPECT_EQ(revived, pays());
  EXPECT_EQ(coins(), before);
}

TEST_P(PaymentTest, EachVideoRewardPaysItsCoinsOnce) {
  EncryptedPrefs::SetInt("_RS_ADREWARD_COUNT", 4);  // the slot is offered on every fifth result
  Die();
  Settle("game_continue");
  Click("btnClose");
  Settle("game_result", 60);
  const auto watch = [&](int amount) {
    const int before = coins();
    WatchFor("btnAd");
    game.Step(30);
    EXPECT_EQ(coins(), before + (pays() ? amount : 0));
  };

  // The result's slot, which then waits for another result.
  watch(20);
  if (pays()) {
    Settle("feedback_reward");
    Click("btnClose");
  }
  Settle("game_result");
  EXPECT_EQ(Offers("btnAd"), !pays());

  // Doubling the gift, which may be tried again.
  Click("btnGet");
  Settle("feedback_reward_more");
  watch(5);
  if (!pays()) {
    Settle("feedback_reward_more");
    EXPECT_TRUE(Offers("btnAd"));
    Click("btnClose");
  }
  Settle("game_result");

  // The character screen's bonus, which is offered again after each video.
  Click("btnSelect");
  Settle("character_select");
  watch(50);
  if (pays()) {
    Settle("feedback_reward");
    Click("btnClose");
  }
  Settle("character_select");
  EXPECT_TRUE(Offers("btnAd"));
}

TEST_P(PaymentTest, TheFreeDrawAfterADrawGivesOneCharacter) {
  GameData::instance().IncrCoin(100, false);
  Click("btnInven");
  Settle("character_select");
  Click("btnCoin");
  Settle("feedback_gatcha");
  ASSERT_TRUE(game.StepUntil([&] { return Offers("btnAd"); }));
  game.Step(60);
  EXPECT_EQ(GameData::instance().GetCharacters().size(), 2u);
  EXPECT_EQ(coins(), 0);

  WatchFor("btnAd");
  game.Step(60);
  const std::vector<int> owned = GameData::instance().GetCharacters();
  EXPECT_EQ(owned.size(), pays() ? 3u : 2u);
  EXPECT_EQ(GameData::instance().GetSelectedCharacter(), owned.back());
  EXPECT_EQ(coins(), 0);
}

// The store needs no video, so the parameter says whether it takes the money.
TEST_P(PaymentTest, TheNoAdsPurchaseRemovesTheAdvertsOnce) {
  GameData::instance().ToggleNoAds(false);
  if (!pays()) LocalStore::instance().purchaseFailure = PurchaseFailure::UserCancelled;
  game.Step(60);
  int confirmations = 0;
  bool wasShown = false;
  game.afterFrame = [&] {
    const bool isShown = game.topScreen() == "complete_buy";
    confirmations += isShown && !wasShown;
    wasShown = isShown;
  };
  Click("btnNoAds");
  game.Step(120);
  EXPECT_EQ(GameData::instance().IsPurchasedNoAds(), pays());
  EXPECT_EQ(confirmations, pays() ? 1 : 0);
  if (pays()) {
    Settle("complete_buy");
    Click("Gray");
  }
  Settle("STATIC");
  EXPECT_FALSE(game.isBlocked());
  EXPECT_EQ(Offers("btnNoAds"), !pays());
  EXPECT_EQ(confirmations, pays() ? 1 : 0);
  EXPECT_TRUE(LocalStore::instance().pending.empty());
}

}  // namespace

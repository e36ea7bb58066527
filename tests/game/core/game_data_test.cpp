/*
 * Checks how GameData loads, guards and writes the player's progress. The save carries a check
 * value, the sum of the owned character ids minus the coins, and a load that finds it missing or
 * different resets the progress. The tests write a consistent save, spoil one entry, and let the
 * first access to GameData do the load. Later tests change coins, distance and characters through
 * GameData and read the store back to see when a change is written.
 */
#include "game/core/data/game_data.h"

#include <set>

#include "engine/storage/preferences.h"
#include "framework/services/achievement/achieve_control.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/constants.h"
#include "game/core/game_settings.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using namespace Orvane;

namespace {

// GameData loads on first use, so each test lays the store out before it touches it.
class GameDataTest : public EngineTest {
 protected:
  static GameData& game() { return GameData::instance(); }

  // The check value is 10016 + 20006 - 250 = 29772. Best distance and selected character do not
  // enter into it, so changing those alone does not cause a reset.
  static void StoreHonestSave() {
    EncryptedPrefs::SetInt("_MONEY", 250);
    EncryptedPrefs::SetInt("_DISTANCE_MAX", 48);
    EncryptedPrefs::SetIntArray("_CHARACTERS", {10016, 20006});
    EncryptedPrefs::SetInt("_SELECTED_CHARACTER", 20006);
    EncryptedPrefs::SetString("_EPPM", "29772");
  }

  static std::string Progress() {
    return Format("{0} coins, {1}m, {2}+{3} characters, {4}", game().Value<int>(DataKey::GAME_MONEY),
                  game().GetDistanceMax(), game().GetTumbos().size(), game().GetPelkos().size(),
                  game().GetCharacterTemplateName());
  }

  // Progress must be called first, since it triggers the load that writes the log line and the
  // fresh save. With one character and no coins the new check value is simply 10016.
  void ExpectReset(std::string_view logged) {
    EXPECT_EQ(Progress(), "0 coins, 0m, 1+0 characters, Tumbo/P_Tumbo_016");
    EXPECT_EQ(TakeLog(logged), 1);
    EXPECT_EQ(EncryptedPrefs::GetString("_EPPM"), "10016");
    EXPECT_EQ(EncryptedPrefs::GetIntArray("_CHARACTERS"), std::vector{10016});
  }
};

TEST_F(GameDataTest, AnHonestSaveIsAccepted) {
  StoreHonestSave();
  EXPECT_EQ(Progress(), "250 coins, 48m, 1+1 characters, Pelko/P_Pelko_006");
}

TEST_F(GameDataTest, AnEditedBalanceResetsTheSave) {
  StoreHonestSave();
  // Written without the encryption, the balance does not count as 9999 but reads as 0, so the
  // computed value is 30022 - 0.
  Preferences::SetInt("_MONEY", 9999);
  ExpectReset("[ABUSING] secret `29772` !== MakeSecret() `30022`");
}

TEST_F(GameDataTest, AForgedCharacterResetsTheSave) {
  StoreHonestSave();
  // The extra id raises the sum to 40023, and 40023 - 250 = 39773.
  EncryptedPrefs::SetIntArray("_CHARACTERS", {10016, 20006, 10001});
  ExpectReset("[ABUSING] secret `29772` !== MakeSecret() `39773`");
}

// A well-tagged value that no game could have stored is forged, and reads as its default, as a badly tagged one does.
TEST_F(GameDataTest, ValuesOutOfTheirRangeReadAsTheirDefaults) {
  StoreHonestSave();
  EncryptedPrefs::SetInt("_SELECTED_CHARACTER", -7);
  EXPECT_EQ(Progress(), "250 coins, 48m, 1+1 characters, Tumbo/P_Tumbo_016");
}

TEST_F(GameDataTest, ANegativeBalanceReadsAsNoneAndResetsTheSave) {
  StoreHonestSave();
  EncryptedPrefs::SetInt("_MONEY", -500);
  // This matches a balance of -500, as 30022 + 500 = 30522. It still fails, because the negative
  // balance reads as 0 before the value is computed.
  EncryptedPrefs::SetString("_EPPM", "30522");
  ExpectReset("[ABUSING] secret `30522` !== MakeSecret() `30022`");
}

TEST_F(GameDataTest, ADeletedCheckValueResetsTheSave) {
  StoreHonestSave();
  EncryptedPrefs::DeleteKey("_EPPM");
  ExpectReset("[ABUSING] secret === null && coin=250 , characters=2");
}

TEST_F(GameDataTest, EveryChangeLeavesASaveThatPassesTheCheck) {
  // Reads the store rather than GameData, so it sees only what was really saved. The default of -1
  // keeps a missing balance from passing as 0.
  const auto expectConsistent = [](int coins) {
    int sum = 0;
    for (const int id : EncryptedPrefs::GetIntArray("_CHARACTERS")) sum += id;
    EXPECT_EQ(EncryptedPrefs::GetInt("_MONEY", -1), coins);
    EXPECT_EQ(EncryptedPrefs::GetString("_EPPM"), std::to_string(sum - coins));
  };
  // Coins earned in a run stay out of the save until they are flushed.
  game().IncrEarnedMoney(30);
  expectConsistent(0);
  game().FlushInGameMoney();
  expectConsistent(30);
  EXPECT_TRUE(game().DecrMoney({MoneyType::coin, 10}));
  game().FlushInGameMoney();
  expectConsistent(20);
  // One more than the balance of 20 is refused, and so is a price in ads; neither may change the
  // save.
  EXPECT_FALSE(game().DecrMoney({MoneyType::coin, 21}));
  EXPECT_FALSE(game().DecrMoney({MoneyType::ad, 1}));
  // The draw adds a character, so the check value has to be rewritten even though the coins stay
  // the same.
  game().SetGatchaResult();
  // With true the coins wait in a queue, and the saved balance stays at 20 until ApplyMoneyQueue.
  game().IncrCoin(5, true);
  expectConsistent(20);
  game().ApplyMoneyQueue();
  expectConsistent(25);
}

TEST_F(GameDataTest, AnAbandonedRunLeavesNoBestDistance) {
  StoreHonestSave();
  game().SetDistance(90);
  // A smaller distance does not lower the current one. The best follows the run at once, but only
  // in memory: the reset brings back the stored 48.
  game().SetDistance(70);
  EXPECT_EQ(std::pair(game().GetDistance(), game().GetDistanceMax()), std::pair(90, 90));
  game().ResetInGameData();
  EXPECT_EQ(std::pair(game().GetDistance(), game().GetDistanceMax()), std::pair(0, 48));

  game().SetDistance(60);
  game().FlushInGameData();
  EXPECT_EQ(EncryptedPrefs::GetInt("_DISTANCE_MAX"), 60);
}

TEST_F(GameDataTest, DrawsGiveEachCharacterOnceAndGrowDearer) {
  UseBakedAssets("config");
  auto& counters = Achievement::AchieveControl::instance();
  counters.Init();
  // Counts two earlier coin draws. The price is then worked out anew, because it depends on that
  // counter.
  counters.Incr("gatcha", "GATCHA_COIN", "", false, 2, false);
  game().ResetGatchaPrice();
  EXPECT_EQ(game().GetGatchaPrice(), 140);
  EXPECT_EQ(game().BuyGatcha(false), -1);

  // A draw must always bring a new id. The assertion also ends the loop at the first repeat.
  std::set<int> drawn;
  while (game().HasBuyableCharacter()) ASSERT_TRUE(drawn.insert(game().SetGatchaResult()).second);
  EXPECT_EQ(drawn.size(), Constants::TUMBOS.size() + Constants::PELKOS.size() - 1);  // all but the first
  EXPECT_FALSE(drawn.contains(10016));

  game().IncrCoin(500, false);
  // With no character left to buy, the purchase is refused and the coins stay untouched.
  EXPECT_EQ(game().BuyGatcha(false), -1);
  EXPECT_EQ(game().savedCoins(), 500);
}

TEST_F(GameDataTest, TheFeedsAddressComesFromTheDeployment) {
  assets.Write("deployment.json",
               R"({"storeSecret": "s", "crossPromotionDataUri": "http://localhost/common-m{0}.json"})");
  application.reset();  // the settings are read at start
  StartEngine();
  EXPECT_EQ(GameSettings().crossPromotionDataUrl(), "http://localhost/common-m12.json?c=20231114");
  // Either setting is enough to leave the address empty. The config is read directly here, so no
  // restart is needed.
  for (const char* config : {R"({"_useCrossPromotion": false})", R"({"_useCrossPromotionTest": true})"}) {
    assets.Write("config/GameSettings.json", config);
    EXPECT_EQ(Resources::ReadConfig<GameSettings>()->crossPromotionDataUrl(), "") << config;
  }
}

}  // namespace

#include "framework/services/achievement/achieve_control.h"

#include <gmock/gmock.h>

#include "framework/services/achievement/achieve_items.h"
#include "framework/services/achievement/achieve_settings.h"
#include "framework/services/achievement/achieve_store.h"
#include "framework/services/achievement/achieve_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace Orvane::Achievement {
namespace {

using AchieveUtil::MakeAchieveItemHash;

TEST(AchieveUtilTest, HashesAreThoseInPlayersSaves) {
  EXPECT_EQ(MakeAchieveItemHash("abc"), 1099313834);
  EXPECT_EQ(MakeAchieveItemHash(""), 371857150);
  EXPECT_EQ(MakeAchieveItemHash("gatcha"), -1177098596);
  EXPECT_EQ(MakeAchieveItemHash("gatcha", "same", "same"), -1177098596);
  EXPECT_EQ(MakeAchieveItemHash("gatcha", "", "abc"), -1177098596 ^ 1099313834);
  EXPECT_EQ(MakeAchieveItemHash(std::string_view("abc\0def", 7)), 1099313834);
  EXPECT_EQ(MakeAchieveItemHash("\U0001F600"), int((5381u * 33 ^ 0xD83D) + (5381u * 33 ^ 0xDE00) * 1566083941));
}

class AchieveControlTest : public EngineTest {
 protected:
  static AchieveControl& control() { return AchieveControl::instance(); }
};

TEST_F(AchieveControlTest, TheStoredTextKeepsItsOrderAndLosesOnlyWhatDoesNotParse) {
  EncryptedPrefs::SetString("_ACHIEVE_STORE", "|12:9|x:1|5|6:y||-7:1|12:3");
  AchieveStore::Load();
  AchieveStore::Flush();
  EXPECT_EQ(EncryptedPrefs::GetString("_ACHIEVE_STORE"), "|12:3|-7:1");
  AchieveStore::Incr(1, -4);
  AchieveStore::Flush();
  AchieveStore::Clear();
  EXPECT_FALSE(AchieveStore::Has(12));
  EXPECT_EQ(EncryptedPrefs::GetString("_ACHIEVE_STORE"), "|12:3|-7:1|1:-4");
}

TEST_F(AchieveControlTest, TheGamesDrawsCountUnderTheirKindAndInAll) {
  UseBakedAssets("config/AchieveItems.json");
  control().Init();
  EXPECT_EQ(control().Get("gatcha", "", "", false), 0);
  control().Incr("gatcha", "GATCHA_COIN", "", false, 2, false);
  control().Incr("gatcha", "GATCHA_FREE", "", false, 1, false);
  control().Incr("gatcha", "GATCHA_FREE", "", true, 10, false);
  control().Incr("continue", "undefined", "", false, 1, false);
  control().Flush();
  control().Init();

  EXPECT_EQ(control().Get("gatcha", "", "", false), 3);
  EXPECT_EQ(control().Get("gatcha", "GATCHA_FREE", "", false), 11);
  EXPECT_EQ(control().Get("continue", "", "", true), 1);
  EXPECT_EQ(control().Get("other", "", "", false), -1);
  EXPECT_EQ(control().Get("gatcha", "A", "N", true), -1);
  EXPECT_EQ(
      TakeLog("[ORVANE::AchieveControl] Get:: hashes.Count=0 , category=gatcha , action=A , name=N , matchAll=True"),
      1);
}

TEST_F(AchieveControlTest, AnAchievementIsNewOnceAndItsCheckSavesTheCounters) {
  AchieveItems::instance().items = {{1, "jump"}, {2, "fall"}};
  assets.Write("config/AchieveSettings.json", R"({"items": [
    {"id": 10},
    {"id": 11, "rewardId": 7, "relatedProperties": [{"itemId": 1, "condition": "GreaterOrEquals", "target": 3},
                                                    {"itemId": 2, "condition": "Less", "target": 1}]},
    {"id": 12, "relatedProperties": [{"itemId": 1, "condition": "Greater", "target": 3}]},
    {"id": 13, "relatedProperties": [{"itemId": 99, "condition": "Equals", "target": 1}]}]})");
  control().Init();
  EXPECT_THAT(control().Incr("jump", "", "", false, 2, true), IsEmpty());
  EXPECT_EQ(AchieveSettings::instance()[11]->progress(), 0.5f);
  EXPECT_THAT(control().Incr("jump", "", "", false, 1, true), ElementsAre(11));
  EXPECT_THAT(control().Set("jump", "", "", false, 4, true), ElementsAre(12));

  control().Init();
  EXPECT_EQ(control().Get(1), 4);
  EXPECT_THAT(control().Incr("fall", "", "", false, 1, true), IsEmpty());
  EXPECT_THAT(AchieveSettings::instance().GetLockedAchieveIds(), ElementsAre(11, 13));
  EXPECT_EQ(control().GetReward(11), 7);
  EXPECT_EQ(control().GetReward(99), 0);
}

TEST_F(AchieveControlTest, AnItemWithTheWrongHashIsRefused) {
  assets.Write("config/AchieveItems.json", R"({"items": [{"id": 1, "hash": 5, "category": "abc"}]})");
  EXPECT_FALSE(AchieveItems::instance().IsExists(1));
  EXPECT_EQ(TakeLog("/items/0: the hash of these texts is 1099313834"), 1);
}

}  // namespace
}  // namespace Orvane::Achievement

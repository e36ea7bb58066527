/*
 * Tests two checks of the game's data, each of which returns a list of complaints. The shipped
 * data must give none, and small faulty files written by the tests must give exactly the
 * complaints expected, with the file and line at fault.
 */
#include "tools/check_assets/game_rules.h"

#include <gmock/gmock.h>

#include "app/tumbo.h"
#include "tests/support/engine_test.h"

namespace {

class GameRulesTest : public EngineTest {
 protected:
  GameRulesTest() { RegisterAllClasses(); }
};

TEST_F(GameRulesTest, TheShippedDataKeepsThem) {
  UseBakedAssets();
  EXPECT_THAT(SoundsWithoutAClip(), testing::IsEmpty());
  EXPECT_THAT(EffectsWithoutARow(), testing::IsEmpty());
}

TEST_F(GameRulesTest, ASoundWithoutAClipIsNamedWithItsLine) {
  UseBakedAssets("sounds");
  // SFX_Coin has no `clip` and must draw no complaint, as its id serves as the file name; SFX_Gone
  // shows that a `clip` takes the id's place. Both faulty sounds stand on the third line of this
  // text, hence the 3 in both messages.
  assets.Write("config/AudioConfig.json", R"({"categories": [{"name": "SFX", "items": [
    {"id": "SFX_Coin"},
    {"id": "SFX_Nowhere"}, {"id": "SFX_Elsewhere", "clip": "SFX_Gone"}]}]})");
  EXPECT_THAT(
      SoundsWithoutAClip(),
      testing::ElementsAre(testing::StartsWith("config/AudioConfig.json:3: the sound SFX_Nowhere names no file: "
                                               "there is no sounds/SFX_Nowhere.wav"),
                           testing::StartsWith("config/AudioConfig.json:3: the sound SFX_Elsewhere names no "
                                               "file: there is no sounds/SFX_Gone.wav")));
}

// Idle is silent on purpose; each other request needs a sound, an effect or both.
TEST_F(GameRulesTest, AnEffectRequestWithoutARowIsNamedWithTheLineOfTheTable) {
  assets.Write("scenes/Run.json", R"({"objects": [{"name": "Root", "components": {
    "InGameSFX": {"items": [{"key": "CharacterRun"}, {"key": "CharacterJump"}, {"key": "CharacterJump2"},
      {"key": "CharacterSuperJump"}, {"key": "CharacterDead"}, {"key": "GetItemSpeedS"}, {"key": "GetItemSpeedM"},
      {"key": "GetItemSpeedB"}, {"key": "DoorStart"}, {"key": "Counter"}, {"key": "DeathHit"}, {"key": "DeathFall"}]},
    "InGameVFX": {"items": [{"key": "SignPress"}]}}}]})");
  // A scene with neither table must add no complaint of its own.
  assets.Write("scenes/Title.json", R"({"objects": [{"name": "Root"}]})");
  EXPECT_THAT(
      EffectsWithoutARow(),
      testing::ElementsAre("scenes/Run.json:2: the effect request GetCoin has neither a row in InGameSFX nor one "
                           "in InGameVFX, so it would play and show nothing"));
}

}  // namespace

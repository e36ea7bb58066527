/*
 * Checks how a player's scores and achievements are kept on disk and shown on screens laid over
 * the game. The first test works on the record file alone; the others go through the services
 * instance, which the fixture activates and signs in before anything is reported. A counter
 * component stands beneath the screens, so a touch or back press that slips through to the game
 * shows in its count.
 */
#include "engine/services/social/local_game_services.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/localization.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<int64_t> ValuesOn(const PlayerRecords& records, const std::string& leaderboardId) {
  std::vector<int64_t> values;
  for (const PlayerRecords::Score& score : records.scores().at(leaderboardId)) values.push_back(score.value);
  return values;
}

TEST(PlayerRecordsTest, TheBestTenAndTheHighestProgressOutlastTheProcess) {
  const TempFolder folder;
  // The value is text where a number belongs. Adding scores must still work, and this entry must
  // not turn up among them later.
  folder.Write("records", R"({"scores": {"best": [{"value": "damaged"}]}})");
  PlayerRecords records(folder / "records");
  // Thirteen scores go in, 5 twice in the same form. It is kept once, 1 and 0 fall off the end of
  // the ten, and AddScore returns true for those as well.
  for (const int value : {5, 1, 12, 5, 7, 3, 2, 4, 6, 8, 9, 10, 0})
    EXPECT_TRUE(records.AddScore("best", {value, value}));
  for (const double percent : {40, 20}) EXPECT_TRUE(records.SetProgress("far", percent));

  const PlayerRecords later(folder / "records");
  EXPECT_THAT(ValuesOn(later, "best"), ElementsAre(12, 10, 9, 8, 7, 6, 5, 4, 3, 2));
  EXPECT_EQ(later.achievements().at("far"), 40);
  EXPECT_FALSE(PlayerRecords(folder / "no/such/folder").AddScore("best", {1}));
}

// Stands for the game beneath the screen.
struct InputCounter : Behaviour {
  void Update() override { count += Input::touches().size() + Input::backPressed(); }
  size_t count = 0;
};

class RecordsScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    UseBakedAssets();
    EngineTest::SetUp();
    services.Activate(false);
    services.Authenticate({});
    game = SceneObject::Create("Game").AddComponent<InputCounter>();
    Step();
  }

  LocalGameServices& services = LocalGameServices::instance();
  Ref<InputCounter> game;
};

TEST_F(RecordsScreenTest, ShowsTheScoresUntilATapThatTheGameNeverSees) {
  services.ReportScore("best", 48, {});
  host.PassTime(86400);
  services.ReportScore("best", 1234, {});
  // The finger goes down before the screen opens and lifts after, and that release must not close
  // it. The game counts the touch down alone, hence 1 even after the closing tap. The next tap
  // adds one frame for the down and one for the up, giving 3.
  TouchDown({10, 10});
  services.ShowLeaderboardScreen();
  TouchUp({10, 10});
  StepSeconds(0.5);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Leaderboard", "Player", "1", "1,234m", "2023-11-15", "2", "48m",
                                          "2023-11-14", "Tap to close"));

  Tap({300, 600});
  EXPECT_EQ(game->count, 1);
  Tap({300, 600});
  EXPECT_EQ(game->count, 3);
}

TEST_F(RecordsScreenTest, OneScreenReplacesAnotherAndTheBackKeyClosesItEvenWhileTheGameIsPaused) {
  Time::setTimeScale(0);
  services.ShowLeaderboardScreen();
  services.ReportProgress("Far out", 40, {});
  services.ShowAchievementsScreen();
  StepSeconds(0.5);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Achievements", "Player", "Far out", "40%", "Tap to close"));

  PressBack();
  StepSeconds(0.5);
  EXPECT_EQ(game->count, 0);
  EXPECT_FALSE(Scene::Find("Achievements") || Scene::Find("Leaderboard"));
}

// The one local player has no name of its own, so the platform calls it what the player's language does.
TEST_F(RecordsScreenTest, NamesThePlayerInTheLanguageOfTheGame) {
  services.rivals = {{{.id = "ada", .userName = "Ada"}, 90}};
  for (const auto& [language, name] : {std::pair{"es", "Jugador"}, {"zh", "玩家"}, {"en", "Player"}}) {
    SCOPED_TRACE(language);
    Localization::setLanguage(language);
    services.ShowLeaderboardScreen();
    StepSeconds(0.5);
    // Index 1 is the line under the title, which holds the player's name.
    EXPECT_EQ(VisibleTexts().at(1), name);
    EXPECT_EQ(services.localUser().userName, name);

    std::vector<std::string> names;
    // The answer comes through a callback that writes to names by reference, so it has to arrive
    // in the steps below, before names goes out of scope.
    services.LoadUsers({"local-player", "ada"}, {Owner::Process(), [&](const std::vector<UserProfile>& users) {
                                                   for (const UserProfile& user : users) names.push_back(user.userName);
                                                 }});
    StepSeconds(0.1);
    EXPECT_THAT(names, ElementsAre(name, "Ada"));
  }
}

}  // namespace
}  // namespace Engine

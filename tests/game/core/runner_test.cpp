/*
 * Drives the runner over drawn routes and checks its jumps, turns, pick-ups and deaths, and where
 * a continue puts it back. Start builds the track from the route, PlayUntil taps through the signs
 * up to a distance or an event, and Die and Continue then take the run through its end and
 * revival. Positions are worked out from the route: each letter is one cell, and a metre of
 * distance is the square root of two cells, because the stairs are measured along their diagonal.
 */
#include <set>

#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "framework/foundation/collections/list_extension.h"
#include "framework/foundation/pools/object_pool.h"
#include "game/core/effects/background_control.h"
#include "game/core/game_settings.h"
#include "game/core/signs/sign_action_base.h"
#include "game/core/track/track_builder.h"
#include "tests/game/core/run_fixture.h"

using namespace Engine;
using namespace Orvane;

namespace {

using RunnerTest = RunTest;

// The five corners inside the piece are checkpoints. The one where the next piece joins is not,
// because that piece begins with a small letter.
constexpr char kStairs[] = "uuuuRrrrUuuuRrrrUuuuRrrr";

TEST_F(RunnerTest, JumpsOnTheTouchAndOnceMoreInTheAir) {
  Start("uuuuuuuuuuuurrrrrrrrrrrr");
  EXPECT_LT(glm::length(position()), 0.1f);
  TouchDown({360, 400});
  // Read before the finger is lifted, so the jump has to come from the press.
  EXPECT_GT(position().y, 0.1f);
  // Upward speed turns negative just past the top of the arc, so the height read next is the peak.
  StepUntil([] { return runner().upwardSpeed() < 0; });
  EXPECT_NEAR(position().y, 1.1f, 0.1f);

  TouchUp({360, 400});
  TapScreen();
  StepUntil([] { return runner().upwardSpeed() < 0; });
  EXPECT_NEAR(position().y, 2, 0.15f);
  // A third tap in the air must not lift the runner again.
  TapScreen();
  EXPECT_LT(runner().upwardSpeed(), 0);
  EXPECT_TRUE(StepUntil([] { return runner().actState() == CharacterActionState::Running; }, 1));
}

TEST_F(RunnerTest, AnyTapInsideASignTurnsOntoTheRoad) {
  Start(kStairs);
  // Frames between entering the sign and tapping. The speed after the five turns is the same 1.25
  // whatever the delays were.
  for (const int framesLate : {0, 20, 0, 18, 9}) {
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(runner().currSign()); }, 3));
    // Read before the tap, since it describes the turn still to come.
    const int direction = runner().nextDir();
    Step(framesLate);
    TapScreen();
    ASSERT_EQ(runner().GetDirectionIndex(), direction) << framesLate;
  }
  EXPECT_NEAR(runner().speedScale(), 1.25f, 1e-4f);
  Step(30);
  // Back at road height, so the taps turned the runner and did not also make it jump.
  EXPECT_NEAR(position().y, 0, 0.01f);
}

TEST_F(RunnerTest, PickUpsPayMoreInLaterWorldsAndSlowTheRunnerDown) {
  GameSettings::instance().itemProb = {0, 0, 100};
  Start("uuu$urrrruuuurr~rruuuurrrr");
  ASSERT_TRUE(PlayUntil([] { return game().GetLevel() == 1; }));
  // The first world is four pieces with one coin each, every coin paying 1. The next world's coin
  // pays 2, which makes the 6 that are saved, and only at the death.
  EXPECT_EQ(game().Value<int>(DataKey::GAME_MONEY_NOW), 4);
  EXPECT_NEAR(runner().speedScale(), 1.1f, 1e-4f) << "the item of the fourth piece is the first beyond 50 metres";

  ASSERT_TRUE(PlayUntil([] { return game().Value<int>(DataKey::GAME_MONEY_NOW) > 4; }));
  Step(5);
  EXPECT_TRUE(ListExtension::Has(VisibleTexts(), "+2"));
  EXPECT_EQ(game().savedCoins(), 0);
  Die();
  EXPECT_EQ(game().savedCoins(), 6);
}

// Coins return to the pool early, and their copies serve later records while the old ones are still in the window.
TEST_F(RunnerTest, NothingGrowsOverALongRun) {
  host.options.framesPerSecond = 30;
  Start("uu$u$urr$r$ruu$u$urr$r$ruu$u$urrrr");
  const auto objectsInWorld = [&](int level) {
    EXPECT_TRUE(PlayUntil([&] { return game().GetLevel() == level; }, 1000));
    return std::pair(Scene::CountActiveObjects(), ObjectPool::CountAllSpawned() + ObjectPool::CountAllPooled());
  };
  const auto [earlyLive, earlyPooled] = objectsInWorld(5);
  const auto [lateLive, latePooled] = objectsInWorld(17);
  EXPECT_LE(lateLive, earlyLive * 1.1);
  EXPECT_LE(latePooled, earlyPooled + 10);
  // A piece has ten coins and a world four pieces, so 40 coins a world. They pay 1 in the first
  // world and 17 in the seventeenth: 40 * (1 + 2 + ... + 17) = 40 * 153 = 6120.
  EXPECT_EQ(game().Value<int>(DataKey::GAME_MONEY_NOW), 40 * (17 * 18 / 2));

  // The level may change while the runner is still in its leap, so the leap is allowed to end
  // before the run to the death.
  StepUntil([] { return runner().actState() != CharacterActionState::SuperJump; });
  Die();
  Continue();
  EXPECT_LE(Scene::CountActiveObjects(), earlyLive * 3) << "a continue rebuilds one world at most";
}

struct CheckPointCase {
  const char* name;
  const char* route;
  int dieAfter;  // metres
  Vector3 expected;
};

class ContinueTest : public RunTest, public testing::WithParamInterface<CheckPointCase> {};

TEST_P(ContinueTest, LandsOnSolidRoadThatLeadsOn) {
  // The loop below dies twice, and each death needs a continue.
  GameSettings::instance().continueMaxCount = 2;
  Start(GetParam().route);
  for (int death = 0; death < 2; ++death) {
    const int metres = GetParam().dieAfter;
    // Cells walked along both axes, against metres along the diagonal: 13 metres are about 18.4
    // cells.
    ASSERT_TRUE(PlayUntil([&] { return position().z - position().x >= metres * std::sqrt(2.f); }));
    Die();
    Continue();
    if (death == 0) {
      EXPECT_LT(glm::distance(position(), GetParam().expected), 0.1f) << position().x << ' ' << position().z;
    }
    EXPECT_TRUE(runner().isGrounded());
    EXPECT_FALSE(runner().currSign());
  }
  // Template names of the road at the runner's feet. None would mean a hole, and two would mean
  // that the rebuilt world overlaps what was left of another.
  std::set<std::string> kitsUnderfoot;
  Game::track->window().ForEachObject([&](MapObjectBase& object) {
    const MapObjectInfo& info = object.info();
    if (info.type == MapObjectType::Road && glm::distance(info.pos, position()) < 0.5f)
      kitsUnderfoot.insert(info.templateName);
  });
  EXPECT_EQ(kitsUnderfoot.size(), 1u);
  const int level = game().GetLevel();
  EXPECT_TRUE(PlayUntil([&] { return game().GetLevel() == level + 2; }, 120));
}

constexpr char kNoCheckPoints[] = "uuuurrrruuuurrrruuuurrrr";

// The expected place is not the nearest checkpoint but the third last one passed. On the stairs 13
// metres lie beyond the corners at cells 4, 8, 12 and 16, and the runner lands on 8, at (-4, 0,
// 4). Where too few were passed, it lands at the start of its world.
INSTANTIATE_TEST_SUITE_P(
    CheckPoints, ContinueTest,
    testing::Values(CheckPointCase{"TheDoor", kNoCheckPoints, 40, {0, 0, 0}},
                    CheckPointCase{"TheDoorFromTheGapBetweenWorlds", kNoCheckPoints, 66, {0, 0, 0}},
                    CheckPointCase{"ALaterWorldsStart", kNoCheckPoints, 110, {-54, 0, 54}},
                    CheckPointCase{"ASignThatStillStands", kStairs, 13, {-4, 0, 4}},
                    CheckPointCase{"ASignLongRecycled", "uuuuRrrruuuurrrruuuurrrr", 60, {-16, 0, 12}},
                    // Past the sign at the seam before, which is none, though its pooled copy may have been one.
                    CheckPointCase{"PastASignAtASeam", kStairs, 100, {-66, 0, 62}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RunnerTest, ABrokenHurdleAndCollectedCoinsStayAwayAfterAContinue) {
  Start("uuu$urrrruuuurrrruu#uurrrr");
  ASSERT_TRUE(PlayUntil([] { return runner().isDead(); }));
  // Counted after the crash, when the hurdle is already broken, so an equal count later means that
  // the rebuilt track left it out.
  const int hurdles = CountOnTrack(MapObjectType::Obstacle);
  Die();
  Continue();
  EXPECT_EQ(CountOnTrack(MapObjectType::Obstacle), hurdles);

  ASSERT_TRUE(PlayUntil([] { return runner().isDead(); }));
  // The hurdle is ten cells along X within its piece, and the second piece starts at -12. Its coin
  // and the first piece's make 2; a coin that came back would make 3.
  EXPECT_NEAR(position().x, -22, 0.5f) << "the second piece's hurdle";
  EXPECT_EQ(game().savedCoins(), 2);
}

TEST_F(RunnerTest, TheBackdropsCoverTheScreenThroughWorldChangesAndAContinue) {
  const auto isCovered = [] {
    // Sweeps upwards from the screen's lower edge at -960, each backdrop reaching 960 either way
    // from its middle. One that starts above the covered part is skipped, so a gap stays a gap;
    // this counts on the images being met from the bottom up.
    float coveredUpTo = -960;
    for (const Ref<Image>& image : Scene::FindObjectOfType<BackgroundControl>()->GetComponentsInChildren<Image>()) {
      const float middle = image->transform().localPosition().y;
      if (image->name() == "Backdrop" && middle - 960 <= coveredUpTo) coveredUpTo = std::max(coveredUpTo, middle + 960);
    }
    return coveredUpTo >= 960;
  };
  Start(kNoCheckPoints);
  // Ends at the first uncovered frame as well as at the distance, so the next line tells which it
  // was.
  ASSERT_TRUE(PlayUntil([&] { return !isCovered() || game().GetDistance() >= 142; }, 100));
  ASSERT_TRUE(isCovered());
  Die();
  Continue();
  EXPECT_TRUE(isCovered());
}

TEST_F(RunnerTest, AContinueForgetsTheSignThatTheRunnerDiedIn) {
  Start("uuuurrrruuuurrrruuuu#rrrr");
  // Twelve metres are about 17 cells, past the corner at 16. The hurdle stands on the next corner,
  // at 20, so the runner dies inside that sign.
  ASSERT_TRUE(PlayUntilDistance(12));
  Die();
  ASSERT_TRUE(runner().currSign());
  Continue();
  TapScreen();
  EXPECT_EQ(runner().actState(), CharacterActionState::Jumping);
}

}  // namespace

// Every piece is played by the real runner and mover.

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/format.h"
#include "framework/state/events/event_bus.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/runner/character_control.h"
#include "game/core/signs/sign_turn.h"
#include "game/core/track/track_builder.h"
#include "tests/game/tracks/piece_fixture.h"

namespace {

using namespace Engine;

constexpr float kSlowest = 1, kFastest = 4;  // speed scales; the speed's limit is reached long before the second
constexpr float kSloppiness = 0.05f;         // seconds

std::string Where() {
  const Vector3 position = Game::character->transform().position() - Game::track->worldStartPos();
  return Format("at {0:0.0}, {1:0.0}, {2:0.0} from the start of the world being laid", position.x, position.y,
                position.z);
}

class TrackTest : public PieceFixture {
 protected:
  // Plays on until the jump into the next world.
  testing::AssertionResult ClearWorld(float speedScale) {
    const int world = GameData::instance().GetLevel();
    const auto isOver = [&] {
      Game::character->SetSpeedScale(speedScale);
      return Game::character->isDead() || GameData::instance().GetLevel() > world;
    };
    if (game.StepUntil(isOver, 90) && !Game::character->isDead()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << (Game::character->isDead() ? "died " : "stuck ") << Where();
  }

  void ClearUnderEveryCondition(bool inFreshRuns) {
    for (const float speedScale : {kSlowest, kFastest}) {
      for (const int framesPerSecond : {30, 60}) {
        for (const float bias : {-kSloppiness, kSloppiness}) {
          game.host.options.framesPerSecond = framesPerSecond;
          game.autopilot->timing.bias = bias;
          if (inFreshRuns) StartTutorial();
          ASSERT_TRUE(ClearWorld(speedScale))
              << Format("speed {0}, {1} fps, bias {2}", speedScale, framesPerSecond, bias);
        }
      }
    }
  }

  // Dies at once and takes the continue. The rebuild brings back what lies ahead of the checkpoint, and no more of what
  // lies behind it than the window keeps.
  void DieAndContinue() {
    const Ref<CharacterControl> runner = Game::character;
    std::unordered_set<MapObjectInfo, TrackHash> standing;
    Game::track->window().ForEachObject([&](MapObjectBase& object) { standing.insert(object.info()); });
    runner->OnHitObstacle();
    ASSERT_TRUE(game.StepUntil([&] { return game.topScreen() == "game_continue" && !game.isBlocked(); }));
    Orvane::UINavigationController::instance()->PopPanel();
    Orvane::EventBusSystem::EventBus::Dispatch(InGameEventType::GameContinue);

    const float reach = runner->transform().localPosition().x + GameSettings::instance().visibleBack;
    Game::track->window().ForEachObject([&](MapObjectBase& object) {
      EXPECT_TRUE(standing.contains(object.info()) || object.info().pos.x <= reach)
          << object.name() << " is brought back " << Where();
    });
    ASSERT_TRUE(game.StepUntil([&] { return runner->isPlaying(); }));
  }

  // A death after each new checkpoint sends the runner back to every one that a continue can ever choose, each world's
  // start among them.
  void ContinueFromEachCheckpoint(int worlds) {
    GameSettings::instance().continueMaxCount = 1000;
    GameSettings::instance().continueMinDistance = 0;
    const Ref<CharacterControl> runner = Game::character;
    const auto progress = [&] { return runner->checkPoints().back().pos.z - runner->checkPoints().back().pos.x; };
    int continues = 0;
    for (float furthest = 0; GameData::instance().GetLevel() < worlds && !HasFailure(); furthest = progress()) {
      ASSERT_TRUE(
          game.StepUntil([&] { return runner->isDead() || (runner->canControl() && progress() > furthest); }, 60));
      ASSERT_FALSE(runner->isDead()) << "after continue " << continues << ' ' << Where();
      DieAndContinue();
      ++continues;
    }
    EXPECT_GE(continues, 8 * worlds);
  }
};

class PieceTest : public TrackTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    PieceFixture::SetUp();
    UseOnly({GetParam()});
    ASSERT_TRUE(game.StartRun());
  }
};

INSTANTIATE_TEST_SUITE_P(Every, PieceTest, testing::ValuesIn(PieceIds()), [](const auto& info) { return info.param; });

// Each world is the piece twice over, so one of the two always lacks the first piece's bumpers.
TEST_P(PieceTest, IsClearedAtAnySpeedAndFrameRateWithSloppyTaps) { ClearUnderEveryCondition(false); }

TEST_P(PieceTest, AContinueFromEachCheckpointLeadsOn) { ContinueFromEachCheckpoint(2); }

TEST_F(TrackTest, TheTutorialIsClearedAtAnySpeedAndFrameRateWithSloppyTaps) { ClearUnderEveryCondition(true); }

// Between them these pieces start and end in both directions, with turns and hazards as near a seam as is allowed.
TEST_F(TrackTest, EveryKindOfSeamIsCrossed) {
  UseOnly({"needlework", "steeplechase", "gauntlet", "drumroll"});
  GameSettings::instance().worldLength = 400;
  ASSERT_TRUE(game.StartRun());
  game.autopilot->timing.bias = kSloppiness;

  std::set<std::pair<int, int>> seams;  // the directions before and after
  const Ref<CharacterControl> runner = Game::character;
  int seamAt = 0;
  const std::vector<TrackInfo> pieces = Game::track->pieces();
  for (const TrackInfo& piece : pieces) {
    const auto passes = [&](float cells) {
      return game.StepUntil([&] {
        const Vector3 position = runner->transform().position();
        return position.z - position.x >= 2 * seamAt + cells;
      });
    };
    ASSERT_TRUE(passes(-1)) << Where();
    const int before = runner->GetDirectionIndex();
    ASSERT_TRUE(passes(1)) << Where();
    if (seamAt > 0) seams.emplace(before, runner->GetDirectionIndex());
    seamAt += piece.length;
  }
  EXPECT_EQ(seams, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

// Four worlds drawn from the shipped pieces, with the pools' copies through many uses: one cube a place, and every turn
// sign a checkpoint as its record says, whatever its copy was before.
TEST_F(TrackTest, TheTrackShowsWhatItsRecordsSayThroughContinues) {
  ASSERT_TRUE(game.StartRun());
  game.afterFrame = [&] {
    if (HasFailure() || !Game::track) return;
    std::unordered_map<Vector3, int, TrackHash> cubes;
    Game::track->window().ForEachObject([&](MapObjectBase& object) {
      const MapObjectInfo& info = object.info();
      if (info.type == MapObjectType::Road || info.type == MapObjectType::Block) {
        EXPECT_EQ(++cubes[info.pos], 1) << Format("two cubes at {0}, {1}, {2}", info.pos.x, info.pos.y, info.pos.z);
      }
      if (const auto* sign = dynamic_cast<SignTurn*>(&object)) {
        EXPECT_EQ(sign->isCheckPoint, info.extra == "1") << Format("the sign at {0}, {1}", info.pos.x, info.pos.z);
      }
    });
  };
  ContinueFromEachCheckpoint(4);
}

}  // namespace

// The track that a long run lays from the shipped pieces, and what a continue brings back of it.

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
#include "tests/game/game_test.h"

namespace {

using namespace Engine;

class TrackWindowTest : public GameTest {
 protected:
  void SetUp() override {
    GameSettings::instance().continueMaxCount = 1000;
    GameSettings::instance().continueMinDistance = 0;
    game.autopilot.emplace();
    ASSERT_TRUE(game.StartRun());
  }

  // One cube a place, and every turn sign is a checkpoint as its record says, whatever its pooled copy was before.
  void ExpectTrackAsRecorded() {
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
  }

  void DieAndContinue() {
    Game::character->OnHitObstacle();
    ASSERT_TRUE(game.StepUntil([&] { return game.topScreen() == "game_continue" && !game.isBlocked(); }));
    Orvane::UINavigationController::instance()->PopPanel();
    Orvane::EventBusSystem::EventBus::Dispatch(InGameEventType::GameContinue);
  }
};

// A death after each new checkpoint of four worlds, each world's start among them, sends the runner back to every one
// that a continue can choose, and the pools' copies through many uses. A rebuild brings back what lies ahead of the
// checkpoint, and no more of what lies behind it than the window keeps.
TEST_F(TrackWindowTest, AContinueFromAnyCheckpointRebuildsNoMoreThanTheWindow) {
  const Ref<CharacterControl> runner = Game::character;
  const float visibleBack = GameSettings::instance().visibleBack;
  const auto progress = [&] { return runner->checkPoints().back().pos.z - runner->checkPoints().back().pos.x; };
  int continues = 0;
  for (float furthest = -1; GameData::instance().GetLevel() < 4; furthest = progress()) {
    ASSERT_TRUE(game.StepUntil(
        [&] {
          if (!HasFailure()) ExpectTrackAsRecorded();
          return runner->canControl() && runner->isGrounded() && progress() > furthest;
        },
        60));
    ASSERT_FALSE(HasFailure());
    std::unordered_set<MapObjectInfo, TrackHash> standing;
    Game::track->window().ForEachObject([&](MapObjectBase& object) { standing.insert(object.info()); });
    DieAndContinue();
    const Vector3 checkPoint = runner->transform().localPosition();
    Game::track->window().ForEachObject([&](MapObjectBase& object) {
      if (standing.contains(object.info())) return;
      EXPECT_LE(object.info().pos.x, checkPoint.x + visibleBack)
          << object.name() << " after a continue to " << checkPoint.x << ", " << checkPoint.z;
    });
    ASSERT_TRUE(game.StepUntil([&] { return runner->isPlaying(); }));
    ++continues;
  }
  EXPECT_GE(continues, 12);
}

}  // namespace

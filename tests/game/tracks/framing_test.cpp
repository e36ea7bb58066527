// The runner and the sign that it must tap next stay in the middle of the screen, on every piece and every screen
// from 9:16 to 9:21.

#include <optional>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "game/core/data/game_data.h"
#include "game/core/effects/camera_field_of_view_modifier.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "game/core/signs/sign_action_base.h"
#include "game/core/track/game_util.h"
#include "game/core/track/track_builder.h"
#include "tests/game/playtest_tool.h"
#include "tests/game/tracks/piece_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace Engine;

constexpr float kMargin = 0.1f;  // of the screen's width, on each side

const Engine::ScreenSize kScreens[] = {{720, 1280}, {720, 1680}};

// Of a sign's pad, lit, around its middle.
const std::initializer_list<Vector3> kPadCorners = {{0.54f, 0, 0.44f},   {0.44f, 0, 0.54f},  {-0.54f, 0, -0.44f},
                                                    {-0.44f, 0, -0.54f}, {-0.54f, 0, 0.44f}, {-0.44f, 0, 0.54f},
                                                    {0.54f, 0, -0.44f},  {0.44f, 0, -0.54f}};

// The next action sign ahead of the runner that has not been used, or the one that it is in.
const MapObjectBase* NextSign(const CharacterControl& runner) {
  const float distance = GameUtil::CalcDistance(runner.transform().localPosition());
  const MapObjectBase* next = nullptr;
  Game::track->window().ForEachObject([&](MapObjectBase& object) {
    const auto* sign = dynamic_cast<const SignActionBase*>(&object);
    const bool isUsed = sign && !sign->GetComponent<Collider>()->enabled();
    if (next || !sign || isUsed || GameUtil::CalcDistance(object.info().pos) < distance - 1) return;
    next = &object;
  });
  return next;
}

// What leaves the middle of the screen, and where, as fractions of the screen from its top left.
std::optional<std::string> OutOfFrame(std::string_view what, const Vector3& point,
                                      std::initializer_list<Vector3> around) {
  for (const Vector3& offset : around) {
    const Vector3 viewport = Camera::main()->WorldToViewportPoint(point + offset);
    if (viewport.x < kMargin || viewport.x > 1 - kMargin || viewport.y < 0 || viewport.y > 1) {
      return Format("{0} at {1:0.00}, {2:0.00}", what, viewport.x, 1 - viewport.y);
    }
  }
  return std::nullopt;
}

std::optional<std::string> RunnerOutOfFrame(const CharacterControl& runner) {
  // Its feet, the sides of its body and the top of its head.
  return OutOfFrame("the runner", runner.transform().position(),
                    {{}, {-0.25f, 0.5f, -0.25f}, {0.25f, 0.5f, 0.25f}, {0, 1.1f, 0}});
}

std::optional<std::string> SignOutOfFrame(const MapObjectBase& sign) {
  const Vector3& cell = sign.info().pos;
  return OutOfFrame(Format("its next sign at {0}, {1}", cell.x, cell.z), sign.transform().position(), kPadCorners);
}

std::optional<std::string> OutOfFrame(const CharacterControl& runner) {
  if (auto out = RunnerOutOfFrame(runner)) return out;
  const MapObjectBase* sign = runner.canControl() ? NextSign(runner) : nullptr;
  return sign ? SignOutOfFrame(*sign) : std::nullopt;
}

class FramingTest : public PieceFixture,
                    public testing::WithParamInterface<std::tuple<std::string, Engine::ScreenSize>> {
 protected:
  void SetUp() override {
    const auto& [piece, screen] = GetParam();
    game.host.options.size = screen;
    PieceFixture::SetUp();
    game.autopilot->timing.bias = 0.05f;  // seconds late, which carries the runner further past each turn's middle
    if (piece == "tutorial") return StartTutorial();
    UseOnly({piece});
    ASSERT_TRUE(game.StartRun());
  }

  // From the door to a few steps into the next world.
  void PlayTheFirstWorld() {
    const Ref<CharacterControl> runner = Game::character;
    bool hasFlown = false;
    for (int frame = 0, afterLanding = 0; afterLanding < 60; ++frame) {
      ASSERT_LT(frame, 60 * 120) << "stuck";
      ASSERT_FALSE(runner->isDead()) << "died";
      game.Step();
      hasFlown |= runner->actState() == CharacterActionState::SuperJump;
      afterLanding += hasFlown && runner->actState() != CharacterActionState::SuperJump;
      if (!runner->isPlaying() || runner->willDie()) continue;
      if (const auto out = OutOfFrame(*runner))
        FAIL() << std::get<0>(GetParam()) << ", frame " << frame << ": " << *out;
    }
  }
};

std::vector<std::string> PiecesAndTutorial() {
  std::vector<std::string> ids = PieceIds();
  ids.push_back("tutorial");
  return ids;
}

std::string NameOf(const testing::TestParamInfo<FramingTest::ParamType>& info) {
  const Engine::ScreenSize& screen = std::get<1>(info.param);
  return Format("{0}_{1}x{2}", std::get<0>(info.param), screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Every, FramingTest,
                         testing::Combine(testing::ValuesIn(PiecesAndTutorial()), testing::ValuesIn(kScreens)), NameOf);

TEST_P(FramingTest, KeepsTheRunnerAndItsNextSignInTheMiddleOfTheScreen) { PlayTheFirstWorld(); }

// A piece whose turns swing as far as the road may, to the right and the left in turn.
class MissedTurnTest : public PieceFixture, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(RightAndLeft, MissedTurnTest, testing::Values(2, 3));

// Past the first piece's bumpers the runner falls off the road's far edge, and is seen to.
TEST_P(MissedTurnTest, KeepsTheRunnerInTheMiddleOfTheScreenUntilItFalls) {
  game.host.options.size = {720, 1680};
  PieceFixture::SetUp();
  UseOnly({"promenade"});
  ASSERT_TRUE(game.StartRun());
  const Ref<CharacterControl> runner = Game::character;
  int turns = 0, direction = runner->GetDirectionIndex();
  ASSERT_TRUE(game.StepUntil([&] {
    turns += std::exchange(direction, runner->GetDirectionIndex()) != runner->GetDirectionIndex();
    return turns == GetParam();
  }));
  game.autopilot.reset();
  for (int frame = 0; !runner->willDie(); ++frame) {
    ASSERT_LT(frame, 600) << "the turn was not missed";
    game.Step();
    if (const auto out = RunnerOutOfFrame(*runner)) FAIL() << "frame " << frame << ": " << *out;
  }
}

using BumperTest = PieceFixture;

// A runner who was not turned at the first turn stands in its sign at the bumper, which shows that a tap counts.
TEST_F(BumperTest, HoldsTheRunnerInFrameWithTheSignLit) {
  for (const Engine::ScreenSize screen : kScreens) {
    game.host.options.size = screen;
    game.autopilot.reset();
    UseOnly({"promenade"});
    ASSERT_TRUE(game.StartRun());
    const Ref<CharacterControl> runner = Game::character;
    ASSERT_TRUE(game.StepUntil([&] { return runner->currSign().handle().isAlive(); }));
    game.Step(60);
    const Ref<SignActionBase> sign = runner->currSign();
    ASSERT_TRUE(sign) << "the bumper did not hold the runner";
    EXPECT_EQ(RunnerOutOfFrame(*runner), std::nullopt);
    EXPECT_EQ(SignOutOfFrame(*sign), std::nullopt);
    const auto isLit = [&] {
      return sign->transform().Find("On")->sceneObject().activeInHierarchy() &&
             !sign->transform().Find("Off")->sceneObject().activeInHierarchy();
    };
    EXPECT_TRUE(isLit());

    ASSERT_TRUE(game.Click("btnPause"));
    ASSERT_TRUE(game.StepUntil([&] { return game.topScreen() == "pause" && !game.isBlocked(); }));
    ASSERT_TRUE(game.Click("btnPlay"));
    ASSERT_TRUE(game.StepUntil([&] { return runner->isPlaying(); }));
    game.Step(60);
    EXPECT_EQ(runner->currSign(), sign);
    EXPECT_TRUE(isLit()) << "after a pause";

    game.Suspend();
    game.Resume(5);
    ASSERT_TRUE(game.StepUntil([&] { return runner->isPlaying(); }));
    game.Step(60);
    EXPECT_EQ(runner->currSign(), sign);
    EXPECT_TRUE(isLit()) << "after a suspension";
  }
}

// So the test of the two extremes holds for every screen between them.
TEST(CameraFieldOfViewModifier, EveryScreenFrom9To16To9To21SeesTheSameWidth) {
  const auto widthSeen = [](Engine::ScreenSize screen) {
    const float fieldOfView = CameraFieldOfViewModifier::FieldOfViewFor(33, screen);
    return std::tan(fieldOfView * 3.14159265f / 360) * static_cast<float>(screen.width) / screen.height;
  };
  for (const Engine::ScreenSize screen :
       {Engine::ScreenSize{1080, 1920}, {1080, 2160}, {1080, 2340}, {1080, 2400}, {720, 1680}, {1440, 3360}}) {
    EXPECT_NEAR(widthSeen(screen), widthSeen({720, 1280}), 1e-5) << screen.width << "x" << screen.height;
  }
  EXPECT_EQ(CameraFieldOfViewModifier::FieldOfViewFor(33, {1080, 1440}), 33);
}

// Outside scripts read where the runner stands on the screen, from its top left: at the door in the middle and low,
// at the tutorial's first sign on the left.
TEST(PlaytestTool, TellsWhereOnTheScreenTheRunnerIs) {
  const TempFolder folder;
  PlaytestTool tool(folder / "data", folder / "log", {"--size", "720x1680"});
  tool.Do("step 300");
  tool.Do("click btnPlay");
  using Json = PlaytestTool::Json;
  Json state =
      tool.StepUntil([](const Json& state) { return state["runner"].is_object() && state["runner"]["ready"] == true; },
                     10, "a runner out of the door");
  EXPECT_NEAR(state["runner"]["screen"][0], 0.5, 0.05);
  EXPECT_GT(state["runner"]["screen"][1], 0.55);
  state = tool.StepUntil([](const Json& state) { return state["runner"]["in_sign"] == true; }, 20, "the first sign");
  EXPECT_LT(state["runner"]["screen"][0], 0.3);
  EXPECT_GT(state["runner"]["screen"][0], 0.1);
}

}  // namespace

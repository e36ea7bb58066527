#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/track/track_builder.h"
#include "tests/game/game_test.h"
#include "tests/support/shell.h"

namespace {

using namespace Engine;
using nlohmann::json;

// Plays a new player's first run for 30 times 20 seconds through the real tool, and gives the state after each.
std::vector<json> Play(int seed, int framesPerSecond) {
  const TempFolder folder;
  std::string script = Format("step {0}\nclick btnPlay\nautopilot 1\n", 5 * framesPerSecond);
  for (int leg = 0; leg < 30; ++leg) script += Format("step {0}\nstate\n", 20 * framesPerSecond);
  folder.Write("script", script);
  const std::string tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
  const std::string answers = Shell(Format("{0} --data-dir {1} --seed {2} --fps {3} < {4}", tool, folder / "data", seed,
                                           framesPerSecond, folder / "script"));

  std::vector<json> states;
  for (const std::string_view line : Split(Trim(answers), "\n")) {
    json answer = json::parse(line);
    EXPECT_EQ(answer["ok"], true) << line;
    if (answer.contains("scene")) states.push_back(std::move(answer));
  }
  return states;
}

class LongRunTest : public testing::TestWithParam<std::tuple<int, int>> {};

INSTANTIATE_TEST_SUITE_P(SeedsAndRates, LongRunTest,
                         testing::Combine(testing::Values(1, 2, 3), testing::Values(30, 60)));

TEST_P(LongRunTest, TheAutopilotPassesTwentyWorldsAndNothingGrows) {
  const std::vector<json> states = std::apply(Play, GetParam());
  ASSERT_EQ(states.size(), 30u);
  EXPECT_GE(states.back()["worlds_passed"], 20);
  EXPECT_EQ(states.back()["screens"], json({"STATIC"}));
  EXPECT_EQ(states.back()["errors"], 0);

  // The count swings with the scenery in view, so the peaks of the two halves are compared.
  int peaks[2] = {};
  for (size_t i = 0; i < states.size(); ++i) peaks[i / 15] = std::max(peaks[i / 15], states[i]["objects"].get<int>());
  EXPECT_LE(peaks[1], peaks[0] * 1.1);
}

TEST(Seed, RepeatsARunExactly) {
  const std::vector<json> first = Play(4, 30);
  EXPECT_EQ(first, Play(4, 30));
  EXPECT_NE(first, Play(5, 30));
}

using WindowTest = GameTest;

TEST_F(WindowTest, NothingIsSeenToAppearOrVanishOnTheTallestScreen) {
  game.host.options.size = {720, 1680};
  game.autopilot.emplace();
  ASSERT_TRUE(game.StartRun());

  const auto isInView = [](const MapObjectInfo& info) {
    for (const Vector3& corner : {Vector3(1, -1, -1), Vector3(1, -1, 1), Vector3(-1, -1, -1), Vector3(-1, 2, 1)}) {
      const Vector3 point = Camera::main()->WorldToViewportPoint(info.pos + corner);
      if (Rect{0, 0, 1, 1}.Contains(point)) return true;
    }
    return false;
  };
  std::unordered_map<MapObjectInfo, int, TrackHash> lastSeen;
  for (int frame = 0; GameData::instance().GetLevel() < 12 && !HasFailure(); ++frame) {
    ASSERT_LT(frame, 30'000);
    Game::track->window().ForEachObject([&](MapObjectBase& object) {
      const bool isNew = lastSeen.insert_or_assign(object.info(), frame).second && frame > 0;
      EXPECT_FALSE(isNew && isInView(object.info())) << object.name() << " appeared in frame " << frame;
    });
    std::erase_if(lastSeen, [&](const auto& entry) {
      const auto& [info, seenIn] = entry;
      const bool isPickUp = info.type == MapObjectType::Coin || info.type == MapObjectType::Item;
      EXPECT_FALSE(seenIn < frame && !isPickUp && isInView(info))
          << info.templateName << " vanished in frame " << frame;
      return seenIn < frame;
    });
    game.Step(3);
  }
}

}  // namespace

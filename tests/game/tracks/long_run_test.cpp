/*
 * Runs the `playtest` program from the test binary's own folder as a separate process, feeds it a
 * script of commands and judges the JSON it answers with, a line at a time. Play does this for a
 * seed and a frame rate. One test then looks for progress, errors and growth across the states,
 * and the other compares whole runs.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "tests/support/shell.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace Engine;
using nlohmann::json;

// Plays a new player's first run for 30 times 20 seconds through the real tool, and gives the state after each.
std::vector<json> Play(int seed, int framesPerSecond) {
  const TempFolder folder;
  // Steps are frames, so they scale with the rate: a leg is 600 frames at 30 fps and 1200 at 60.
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
    // Every answer must be ok, but only those that carry a scene are kept as states.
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
  // States 0 to 14 fall in half 0 and 15 to 29 in half 1; the check for 30 states above keeps the
  // index within the array.
  for (size_t i = 0; i < states.size(); ++i) peaks[i / 15] = std::max(peaks[i / 15], states[i]["objects"].get<int>());
  EXPECT_LE(peaks[1], peaks[0] * 1.1);
}

TEST(Seed, RepeatsARunExactly) {
  const std::vector<json> first = Play(4, 30);
  EXPECT_EQ(first, Play(4, 30));
  // Without a seed that gives another run, the equality above could hold for a tool that ignores
  // its seed.
  EXPECT_NE(first, Play(5, 30));
}

}  // namespace

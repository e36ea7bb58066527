#include <gtest/gtest.h>

#include <regex>

#include "tests/game/offered_languages.h"
#include "tests/game/playtest_tool.h"
#include "tests/support/temp_folder.h"

namespace {

using Json = PlaytestTool::Json;

// The coins that the run's counter shows, which are saved only when the run ends.
int CoinsInRun(const Json& state) {
  int most = 0;
  for (const Json& text : state["texts"]) {
    const std::string label = text;
    if (!label.empty() && label.find_first_not_of("0123456789") == std::string::npos)
      most = std::max(most, std::stoi(label));
  }
  return most;
}

// The name under the carousel, which follows the count of the family's characters.
std::string FocusedName(const Json& state) {
  const Json& texts = state["texts"];
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (std::regex_match(texts[i].get<std::string>(), std::regex(R"(\d+ / \d+)"))) return texts[i + 1];
  }
  return "";
}

bool Offers(const Json& state, std::string_view button) {
  return std::ranges::count(state["buttons"], Json(button)) > 0;
}

class Player {
 public:
  Player(const std::string& dataFolder, const std::string& logFile) : tool(dataFolder, logFile) {}

  Json Title() {
    return tool.StepUntil([](const Json& state) { return state["scene"] == "Title" && !state["blocked"]; }, 30,
                          "the title");
  }

  // From the title or the result to a runner who is off.
  Json Run(const std::string& button) {
    tool.Do("click " + button);
    return tool.StepUntil([](const Json& state) { return state["runner"].is_object() && state["runner"]["ready"]; }, 30,
                          "the runner to be off");
  }

  // The autopilot plays until that holds, and then lets the runner fall.
  Json PlayUntilThenDie(const std::function<bool(const Json&)>& isEnough, double seconds) {
    tool.Do("autopilot 1");
    tool.StepUntil(isEnough, seconds, "the run to go far enough");
    tool.Do("autopilot 0");
    return tool.StepUntil([](const Json& state) { return state["screens"].size() > 1; }, 60, "a death");
  }

  // Slowly enough that the carousel moves by one row.
  Json Drag(double from, double to) {
    tool.Do(Engine::Format("down {0} 0.45", from));
    for (int frame = 1; frame <= 20; ++frame) {
      tool.Do("step 1");
      tool.Do(Engine::Format("move {0} 0.45", from + (to - from) * frame / 20));
    }
    tool.Do("step 20");
    tool.Do("up");
    tool.Do("step 60");
    return tool.State();
  }

  PlaytestTool tool;
};

// A new player's first day, through the real tool: every screen that such a player meets, with the state checked at
// each step, and then a second start on the same save.
TEST(Journey, ANewPlayerMeetsEveryScreenAndARestartKeepsWhatWasWon) {
  const TempFolder folder;
  const std::string data = folder / "data";
  Json before;
  {
    Player player(data, folder / "log");
    PlaytestTool& tool = player.tool;

    // The splash leads to the title.
    Json state = tool.State();
    EXPECT_EQ(state["scene"], "Splash");
    state = player.Title();
    EXPECT_EQ(state["coins"], 0);
    EXPECT_EQ(state["owned"].size(), 1u);
    EXPECT_TRUE(Offers(state, "btnPlay"));

    // The first run is the tutorial, which waits for a tap at its first sign.
    player.Run("btnPlay");
    tool.Do("autopilot 1");
    state = tool.StepUntil([](const Json& state) { return Offers(state, "tutorial"); }, 60, "the tutorial's overlay");
    EXPECT_LT(state["time_scale"], 1.0);

    // Death with enough coins offers a continue for them, which revives the runner once.
    tool.Do("autopilot 0");
    state = player.PlayUntilThenDie([](const Json& state) { return CoinsInRun(state) >= 12 && state["distance"] > 20; },
                                    300);
    state = tool.StepUntilTop("game_continue");
    const int coinsAtDeath = state["coins"];
    EXPECT_GE(coinsAtDeath, 10);
    EXPECT_TRUE(Offers(state, "btnCoin") && Offers(state, "btnAd"));
    tool.Do("click btnCoin");
    state = tool.StepUntil(
        [](const Json& state) {
          return state["screens"].size() == 1 && state["runner"].is_object() && state["runner"]["ready"];
        },
        30, "the runner to run again");
    EXPECT_EQ(state["coins"], coinsAtDeath - 10);

    // A second death ends the run, with no second offer, and the result keeps the distance as the best.
    state = player.PlayUntilThenDie([](const Json& state) { return state["distance"] > 90; }, 300);
    EXPECT_NE(PlaytestTool::TopOf(state), "game_continue");
    state = tool.StepUntilTop("game_result");
    const int distance = state["distance"];
    EXPECT_EQ(state["best"], distance);
    EXPECT_TRUE(PlaytestTool::Shows(state, Engine::Format("{0}m", distance)));

    // The gift pays its coins once, and its button then waits for the next one.
    const int coinsBeforeGift = state["coins"];
    tool.Do("click btnGet");
    state = tool.StepUntilTop("feedback_reward_more");
    EXPECT_EQ(state["coins"], coinsBeforeGift + 5);
    tool.Do("click btnClose");
    state = tool.StepUntilTop("game_result");
    EXPECT_FALSE(Offers(state, "btnGet"));
    EXPECT_EQ(state["coins"], coinsBeforeGift + 5);

    // Play again, long enough to afford a draw; refusing the continue leads to the result.
    player.Run("btnStart");
    state = player.PlayUntilThenDie([&](const Json& state) { return CoinsInRun(state) >= 110; }, 900);
    if (PlaytestTool::TopOf(state) == "game_continue") {
      tool.StepUntilTop("game_continue");
      tool.Do("click btnClose");
    }
    state = tool.StepUntilTop("game_result");
    const int coinsBeforeDraw = state["coins"];
    ASSERT_GE(coinsBeforeDraw, 100);

    // The draw costs its price, gives a character and chooses it.
    tool.Do("click btnCoin");
    state = tool.StepUntilTop("feedback_gatcha");
    EXPECT_EQ(state["coins"], coinsBeforeDraw - 100);
    ASSERT_EQ(state["owned"].size(), 2u);
    const int drawn = state["owned"][1];
    EXPECT_EQ(state["selected"], drawn);
    tool.StepUntil([](const Json& state) { return Offers(state, "btnClose"); }, 10, "the drawn character's OK");
    tool.Do("click btnClose");
    state = tool.StepUntilTop("game_result");
    EXPECT_TRUE(PlaytestTool::Shows(state, Engine::Format("{0}/120", coinsBeforeDraw - 100)));

    // In the carousel: the surprise is chosen from the other family, and then the new character by dragging back to it
    // one row at a time, past the locked ones.
    tool.Do("click btnSelect");
    state = tool.StepUntilTop("character_select");
    const std::string drawnName = FocusedName(state);
    EXPECT_TRUE(Offers(state, "btnSelect"));
    const std::string drawnFamily = drawn / 10000 == 1 ? "btnTumbo" : "btnPelko";
    const std::string otherFamily = drawn / 10000 == 1 ? "btnPelko" : "btnTumbo";
    tool.Do("click " + otherFamily);
    state = tool.StepUntilTop("character_select");
    EXPECT_EQ(FocusedName(state), "Surprise!");
    tool.Do("click btnSelect");
    state = tool.StepUntilTop("game_result");
    EXPECT_EQ(state["selected"], 0);

    tool.Do("click btnSelect");
    state = tool.StepUntilTop("character_select");
    if (Offers(state, drawnFamily)) {
      tool.Do("click " + drawnFamily);
      state = tool.StepUntilTop("character_select");
    }
    EXPECT_EQ(FocusedName(state), "Surprise!");
    int lockedPassed = 0;
    for (int drags = 0; FocusedName(state) != drawnName && drags < 60; ++drags) {
      const std::string name = FocusedName(state);
      state = player.Drag(0.6, 0.3);
      EXPECT_NE(FocusedName(state), name);
      lockedPassed += !Offers(state, "btnSelect");
    }
    EXPECT_GT(lockedPassed, 0);
    ASSERT_EQ(FocusedName(state), drawnName);
    tool.Do("click btnSelect");
    state = tool.StepUntilTop("game_result");
    EXPECT_EQ(state["selected"], drawn);

    // The options step through every language and round to the first again, and the switches. The second language
    // stays on for the credits.
    tool.Do("click btnSetting");
    state = tool.StepUntilTop("option");
    const std::vector<OfferedLanguage> languages = OfferedLanguages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_TRUE(PlaytestTool::Shows(state, languages[0].name));
    for (size_t step = 1; step <= languages.size() + 1; ++step) {
      const OfferedLanguage& language = languages[step % languages.size()];
      tool.Do("click btnLanguage");
      state = tool.State();
      EXPECT_EQ(state["language"], language.code);
      EXPECT_TRUE(PlaytestTool::Shows(state, language.name)) << state["texts"];
    }
    tool.Do("click btnSFX");
    tool.Do("click btnVIBRATE");
    tool.Do("step 10");
    EXPECT_EQ(tool.State()["switches"], Json({{"sfx", false}, {"bgm", true}, {"vibrate", false}}));

    // The credits replace the options.
    tool.Do("click btnCredits");
    state = tool.StepUntilTop("credits");
    EXPECT_TRUE(PlaytestTool::Shows(state, "Créditos"));
    tool.Do("click btnClose");
    tool.StepUntilTop("game_result");

    // Home, to the leaderboard, which shows the best distance, and which a tap closes.
    tool.Do("click btnHome");
    state = player.Title();
    tool.Do("click btnLeaderboard");
    state = tool.StepUntil([](const Json& state) { return PlaytestTool::Shows(state, "Clasificación"); }, 10,
                           "the leaderboard");
    // The title signed the player in, so the results have reported the best distance.
    EXPECT_EQ(std::ranges::count(state["texts"], Json(Engine::Format("{0}m", state["best"].get<int>()))), 1)
        << state["texts"];
    tool.Do("tap 0.5 0.5");
    state = tool.StepUntil([](const Json& state) { return !PlaytestTool::Shows(state, "Clasificación"); }, 10,
                           "the leaderboard to close");
    EXPECT_TRUE(Offers(state, "btnPlay"));

    before = tool.State();
    EXPECT_EQ(before["errors"], 0);
    // The back key on the title quits.
    EXPECT_EQ(tool.Do("back")["quit"], true);
    EXPECT_EQ(tool.Wait(30), 0);
  }

  Player player(data, folder / "log");
  const Json after = player.Title();
  for (const char* key : {"coins", "best", "owned", "selected", "language", "switches"}) {
    EXPECT_EQ(after[key], before[key]) << key;
  }
  EXPECT_TRUE(PlaytestTool::Shows(after, Engine::Format("{0}m", before["best"].get<int>()))) << after["texts"];
  EXPECT_EQ(after["errors"], 0);
}

}  // namespace

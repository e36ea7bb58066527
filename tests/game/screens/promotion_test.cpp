/*
 * Plays the real game against a loopback server to check when a promotion's clip shows, and that a
 * click on it opens its link. SetUp mirrors the baked assets as symlinks, changes a few settings
 * in that mirror, and starts the session last so that it reads the changed files. The test then
 * follows one player through three titles and two results. Session frames and the server's
 * real-time answers are brought together by StepUntil.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "engine/video/video_player.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/data/game_data.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/video_clip.h"
#include "tools/playtest/driver/session.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The real game with a feed and its clip on loopback, named by the deployment's setting as a release would name its
// server. The result's first slots are never offered here, so that the promotion's slot is.
class PromotionTest : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path baked = fs::read_symlink("/proc/self/exe").replace_filename("assets");
    // The assets are expected in a folder beside the test's executable. Each file gets its own
    // link under the same relative path, so single files can be changed for this test.
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
      if (!entry.is_regular_file()) continue;
      const fs::path target = fs::path(assets.path()) / entry.path().lexically_relative(baked);
      fs::create_directories(target.parent_path());
      fs::create_symlink(entry.path(), target);
    }
    // The game fills in the {0} itself: the file served below, and the request the test counts,
    // are /feed-m12.json.
    Edit("deployment.json",
         [&](nlohmann::json& settings) { settings["crossPromotionDataUri"] = server.Url("/feed-m{0}.json"); });
    for (const char* slot : {"FreeReward", "Character"}) {
      Edit(Format("templates/UI/Slots/{0}.json", slot), [&](nlohmann::json& slotTemplate) {
        slotTemplate["components"][Format("ResultSlot{0}", slot)]["prob"] = 0;
      });
    }
    server.Serve("/clip.mp4", {MakeVideoClip({.pictures = 30})});
    server.Serve("/feed-m12.json", {nlohmann::json{{"p",
                                                    {{{"a", "com.example.other"},
                                                      {"i", ""},
                                                      {"n", "Other"},
                                                      {"l", "https://example.com/other"},
                                                      {"c", server.Url("/clip.mp4")},
                                                      {"w", 1}}}}}
                                        .dump()});
    game.emplace(Session::Options{.dataFolder = data.path(), .assetFolder = assets.path()});
  }

  // This runs while the session still exists, since members are destroyed only after TearDown.
  void TearDown() override { EXPECT_EQ(Session::errorCount(), 0); }

  // The file must still be a link when this is called, because read_symlink throws on a regular
  // file. The last two parse arguments make bad JSON throw and let comments in the file pass.
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
    const fs::path path = fs::path(assets.path()) / file;
    std::ifstream input(fs::read_symlink(path));
    nlohmann::json content = nlohmann::json::parse(input, nullptr, true, true);
    change(content);
    assets.Write(file, content.dump(2));
  }

  // Runs frames with short sleeps between them, since the server answers in real time; false after 30 real seconds.
  bool StepUntil(const std::function<bool()>& isOver) {
    // The limit is in real time, not in frames. The condition is tested before the clock, so one
    // that already holds returns true without a step.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isOver()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      game->Step(4);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  bool Settle(std::string_view screen) {
    return StepUntil([&] { return game->topScreen() == screen && !game->isBlocked(); });
  }

  // A promotion that has shown pictures, and goes on showing them.
  static bool IsPlaying() {
    // Players on inactive objects are passed over, and a clip has to get past its third picture,
    // so one that is merely loaded does not count.
    for (const Ref<VideoPlayer>& player : Scene::FindObjectsOfType<VideoPlayer>()) {
      if (player->sceneObject().activeInHierarchy() && player->isPlaying() && player->picturesShown() > 3) return true;
    }
    return false;
  }

  int Requests(std::string_view path) const {
    return static_cast<int>(std::ranges::count_if(
        server.received(), [&](const LoopbackServer::Received& request) { return request.path == path; }));
  }

  // Members are destroyed in reverse order, so the session ends before its folders are removed and
  // the server goes away.
  LoopbackServer server;
  TempFolder assets, data;
  std::optional<Session> game;
};

TEST_F(PromotionTest, ThePromotionPlaysInTheResultAndOnTheTitle) {
  ASSERT_TRUE(StepUntil([&] { return Scene::name() == "Title" && !game->isBlocked(); }));
  ASSERT_TRUE(StepUntil([&] { return Requests("/feed-m12.json") == 1; }));
  game->Step(120);
  EXPECT_FALSE(IsPlaying());  // a player's first title is left alone

  Orvane::EncryptedPrefs::SetInt("_RS_FREEREWARD_STEP", 1);  // the first gift, which is always offered, is had
  ASSERT_TRUE(game->StartRun());
  game->autopilot.emplace();
  ASSERT_TRUE(StepUntil([] { return GameData::instance().GetDistance() > 20; }));
  game->autopilot.reset();
  ASSERT_TRUE(StepUntil([&] { return game->screens().size() > 1; }));
  // The continue offer may or may not come up after the fall; closing it leads to the same result
  // screen.
  if (game->topScreen() == "game_continue") {
    ASSERT_TRUE(Settle("game_continue"));
    ASSERT_TRUE(game->Click("btnClose"));
  }
  ASSERT_TRUE(Settle("game_result"));
  EXPECT_TRUE(StepUntil(IsPlaying)) << "in the result";
  EXPECT_TRUE(std::ranges::count(game->buttons(), "btnOpen"));

  // Every third title shows it.
  ASSERT_TRUE(game->Click("btnHome"));
  ASSERT_TRUE(StepUntil([&] { return Scene::name() == "Title" && !game->isBlocked(); }));
  game->Step(120);
  EXPECT_FALSE(IsPlaying());
  // The second title showed nothing, so a short run left through the pause screen brings up the
  // third.
  ASSERT_TRUE(game->StartRun());
  game->Back();
  ASSERT_TRUE(Settle("pause"));
  ASSERT_TRUE(game->Click("btnExit"));
  ASSERT_TRUE(Settle("game_result"));
  ASSERT_TRUE(game->Click("btnHome"));
  ASSERT_TRUE(StepUntil([&] { return Scene::name() == "Title" && !game->isBlocked(); }));
  EXPECT_TRUE(StepUntil(IsPlaying)) << "on the title";
  // The clip has played in the result and on the title by now, yet it was fetched once.
  EXPECT_EQ(Requests("/clip.mp4"), 1);  // the clip is kept

  ASSERT_TRUE(game->Click("Promotion"));
  EXPECT_EQ(game->host.openedUrls, std::vector<std::string>{"https://example.com/other"});
}

}  // namespace

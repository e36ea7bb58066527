// The whole game where its surroundings fail it: a data folder that cannot be written, a disk that is full, a baked
// asset that is missing and a window of one pixel.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/tumbo.h"
#include "engine/core/function_ref.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/core/data/game_data.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/driver/session.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// While it lives, nothing in the folder can be written by a process that has called `Obey()`, as on a read-only disk.
class ReadOnly {
 public:
  explicit ReadOnly(const std::string& folder) : folder_(folder) {
    for (const auto& entry : fs::directory_iterator(folder)) SetMode(entry.path(), 0555);
    SetMode(folder, 0555);
  }
  ~ReadOnly() {
    SetMode(folder_, 0755);
    for (const auto& entry : fs::directory_iterator(folder_)) SetMode(entry.path(), 0755);
  }

  // Lets the modes stop this process even as root, by giving up the powers that pass over them. Root still owns the
  // files, so it reads them through their owner's bits. True once a file can no longer be made in the folder.
  bool Obey() const {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct powers[2] = {};
    if (syscall(SYS_capget, &header, powers) != 0) return false;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      powers[power / 32].effective &= ~(1u << (power % 32));
    }
    if (syscall(SYS_capset, &header, powers) != 0) return false;
    const int probe = open((folder_ / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (probe >= 0) close(probe);
    return probe < 0;
  }

 private:
  static void SetMode(const fs::path& path, unsigned mode) {
    std::error_code ignored;
    fs::permissions(path, static_cast<fs::perms>(mode), ignored);
  }

  fs::path folder_;
};

class HarshConditionsTest : public testing::Test {
 protected:
  // Each test has a process of its own, so the listener is this test's.
  HarshConditionsTest() {
    Log::ListenOnAnyThread([](const LogMessage& message) {
      if (message.isError()) errors.push_back(message.condition);
    });
  }

  Session& Start(Session::Options options = {}) {
    if (options.dataFolder.empty()) options.dataFolder = data.path();
    return game.emplace(options);
  }

  // The game's data lives for the process, so a start that must read the save anew is a child process. It answers
  // what `phase` gives.
  static std::string InChild(FunctionRef<std::string()> phase) {
    int channel[2];
    if (pipe(channel) != 0) throw std::system_error(errno, std::generic_category());
    if (fork() == 0) {
      close(channel[0]);
      std::string answer;
      try {
        answer = phase();
      } catch (const std::exception& failure) {
        answer = std::string("threw ") + failure.what();
      }
      [[maybe_unused]] const ssize_t written = write(channel[1], answer.data(), answer.size());
      std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    close(channel[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, count);
    close(channel[0]);
    int status = 0;
    wait(&status);
    EXPECT_EQ(status, 0) << "the child failed: " << answer;
    return answer;
  }

  static std::string Progress() {
    return Format("coins {0}, best {1}", GameData::instance().savedCoins(), GameData::instance().savedDistanceMax());
  }

  // A run that the autopilot plays for a while and then loses, declining the continue, up to the result screen, which
  // makes its coins and its distance the player's. Whether it beats the best depends on the pieces drawn.
  void Play(double seconds) {
    game->StepUntil([] { return false; }, 3);
    ASSERT_TRUE(game->StartRun());
    game->autopilot.emplace();
    game->StepUntil([] { return false; }, seconds);
    game->autopilot.reset();
    const bool over = game->StepUntil(
        [&] {
          if (game->topScreen() == "game_continue") game->Back();
          return game->topScreen() == "game_result";
        },
        60);
    ASSERT_TRUE(over) << "on " << game->topScreen() << ", distance " << GameData::instance().GetDistance();
  }

  static inline std::vector<std::string> errors;
  TempFolder data;
  std::optional<Session> game;
};

TEST_F(HarshConditionsTest, AReadOnlyDataFolderKeepsTheSaveAndTheGameGoesOn) {
  const std::string saved = InChild([&] {
    Start();
    Play(20);
    return Progress();
  });
  {
    const ReadOnly readOnly(data.path());
    const std::string played = InChild([&] {
      if (!readOnly.Obey()) return std::string("the folder can still be written");
      Start();
      const std::string found = Progress();
      GameData::instance().IncrCoin(1, false);  // something to save, whatever the run brings
      Play(20);
      game.reset();
      return Format("found {0}; {1} errors, first {2}", found, errors.size(), errors.empty() ? "" : errors.front());
    });
    EXPECT_THAT(played, testing::StartsWith("found " + saved + "; 1 errors, first Progress cannot be saved for now"));
  }
  EXPECT_EQ(InChild([&] { return Start(), Progress(); }), saved);
}

TEST_F(HarshConditionsTest, WhatIsEarnedOnAFullDiskIsSavedOnceThereIsRoom) {
  const std::string earned = InChild([&] {
    Start();
    {
      const FullDisk full;
      Play(20);
    }
    const std::string progress = Progress();
    game->StepUntil([] { return false; }, 5);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Progress cannot be saved for now")));
    return progress;
  });
  EXPECT_THAT(earned, testing::Not(testing::HasSubstr("best 0")));
  EXPECT_EQ(InChild([&] { return Start(), Progress(); }), earned);
}

// The baked assets without the files whose paths begin with `missing`.
std::unique_ptr<TempFolder> AssetsWithout(std::string_view missing) {
  auto assets = std::make_unique<TempFolder>();
  const fs::path baked = BakedAssetFolder();
  for (const auto& entry : fs::recursive_directory_iterator(baked)) {
    const fs::path file = entry.path().lexically_relative(baked);
    if (!entry.is_regular_file() || file.string().starts_with(missing)) continue;
    fs::create_directories((assets->path() / file).parent_path());
    fs::create_symlink(entry.path(), assets->path() / file);
  }
  return assets;
}

// Without one of these the game plays on, or without a track goes back to the title, and whatever it logs names what
// is missing.
TEST_F(HarshConditionsTest, AMissingAssetIsLoggedAndTheGamePlaysOn) {
  const struct {
    const char *missing, *named;
    bool plays;
  } cases[] = {{"sounds/SFX_Coin.wav", "SFX_Coin", true},
               {"templates/World1/P_G001_Road_01.json", "World1/P_G001_Road_01", true},
               {"templates/UI/HudCoinPlus.json", "UI/HudCoinPlus", true},
               {"text/game.csv", "game.csv", true},
               {"data/tutorialTrack", "tutorialTrack", true},
               {"data/tracks", "tracks", false}};
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.missing);
    const std::string outcome = InChild([&] {
      const auto assets = AssetsWithout(entry.missing);
      const TempFolder freshData;
      Start({.dataFolder = freshData.path(), .assetFolder = assets->path()});
      if (entry.plays) {
        Play(20);
      } else {
        game->StepUntil([] { return false; }, 3);
        EXPECT_FALSE(game->StartRun());
        EXPECT_TRUE(game->StepUntil([] { return Scene::name() == "Title"; }, 10));
      }
      const auto isNamed = [&](const std::string& error) { return error.find(entry.named) != std::string::npos; };
      return Format("best {0}, {1} errors, {2} that do not name it", GameData::instance().savedDistanceMax(),
                    errors.size(), std::ranges::count_if(errors, std::not_fn(isNamed)));
    });
    EXPECT_THAT(outcome, testing::EndsWith(", 0 that do not name it"));
    EXPECT_EQ(outcome.starts_with("best 0,"), !entry.plays);
    if (!entry.plays) {
      EXPECT_THAT(outcome, testing::Not(testing::HasSubstr(" 0 errors")));
    }
  }
}

// Without one of these the game cannot show its first screen, and says why.
TEST_F(HarshConditionsTest, AMissingAssetThatTheFirstScreenNeedsStopsTheStart) {
  const std::pair<const char*, const char*> cases[] = {{"sprites.json", "there is no sprite"},
                                                       {"fonts/Mplus2-Regular.otf", "\"Mplus2-Regular.otf\""},
                                                       {"scenes/Splash.json", "scenes/Splash.json"}};
  for (const auto& [missing, named] : cases) {
    SCOPED_TRACE(missing);
    const auto assets = AssetsWithout(missing);
    errors.clear();
    Start({.assetFolder = assets->path()});
    EXPECT_NE(Scene::name(), "Splash");
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(named)));
    game.reset();
  }
}

TEST_F(HarshConditionsTest, AScreenOnePixelWideOrHighPlays) {
  for (const ScreenSize size : {ScreenSize{1, 1}, ScreenSize{1, 1280}, ScreenSize{720, 1}}) {
    SCOPED_TRACE(Format("{0}x{1}", size.width, size.height));
    const std::string outcome = InChild([&] {
      const TempFolder freshData;
      Start({.dataFolder = freshData.path(), .host = {.size = size, .draw = true}});
      Play(10);
      game->SaveScreenshot(freshData / "shot.png");
      return Format("best {0}, {1} errors, picture {2}", GameData::instance().savedDistanceMax(), errors.size(),
                    fs::file_size(freshData / "shot.png") > 0);
    });
    EXPECT_THAT(outcome, testing::EndsWith(" 0 errors, picture True"));
    EXPECT_THAT(outcome, testing::Not(testing::StartsWith("best 0,")));
  }
}

}  // namespace

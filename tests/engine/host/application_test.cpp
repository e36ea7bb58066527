#include "engine/host/application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/storage/files.h"
#include "tests/support/temp_folder.h"

namespace Engine {
namespace {

// Paths that are joined to the data folder, some of them twice, must mean one place whatever the working folder.
TEST(ApplicationTest, TheDataFolderIsMadeAbsoluteAndAnEmptyOneIsRefused) {
  const TempFolder assets;
  const TempFolder work;
  HeadlessHost host{{}};
  ASSERT_EQ(chdir(work.path().c_str()), 0);
  EXPECT_THROW(Application(host, {assets.path(), ""}), std::runtime_error);
  for (const char* given : {"saves", "./saves/", "other/../saves"}) {
    const Application application(host, {assets.path(), given});
    EXPECT_EQ(Files::dataFolder(), work / "saves") << given;
    EXPECT_EQ(Files::Join(Files::dataFolder(), Files::Join(Files::dataFolder(), "feed")), work / "saves/feed");
  }
  ASSERT_EQ(chdir("/"), 0);
}

// A start that could only go half way ends with one line that says why.
TEST(ApplicationTest, ADamagedDeploymentEndsTheStart) {
  const TempFolder assets, data;
  HeadlessHost host{{}};
  const Application::Options options{
      .assetFolder = assets.path(), .dataFolder = data.path(), .requiredSettings = {"secret"}};
  for (const auto& [content, fault] : {std::pair{R"({"secret": "0123456789abc)", "expected one JSON object of texts"},
                                       {R"({"other": "1"})", "\"secret\" is missing"}}) {
    assets.Write("deployment.json", content);
    try {
      Application(host, options);
      ADD_FAILURE() << content;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), Format("deployment.json: {0}, in {1}: install the game again.", fault, assets.path()));
    }
  }
  assets.Write("deployment.json", R"({"secret": "1"})");
  EXPECT_NO_THROW(Application(host, options));
}

// A broken install names each file that it lacks, once, though the game goes on without it.
TEST(ApplicationTest, EachMissingOrUnreadableAssetIsLoggedByName) {
  const TempFolder assets, data;
  assets.Write("manifest", "present.json\nmissing.json\nfolder.json\nlink.json\nsounds/gone.wav\n");
  assets.Write("present.json", "{}");
  std::filesystem::create_directory(assets / "folder.json");
  std::filesystem::create_symlink(assets / "nowhere", assets / "link.json");
  static std::vector<std::string> errors;
  Log::ListenOnMainThread([](const LogMessage& message) {
    if (message.isError()) errors.push_back(message.condition);
  });
  HeadlessHost host{{}};
  const Application application(host, {assets.path(), data.path()});
  ASSERT_EQ(errors.size(), 4);
  for (const char* file : {"missing.json", "folder.json", "link.json", "sounds/gone.wav"}) {
    EXPECT_EQ(std::ranges::count_if(errors, [&](const std::string& error) { return error.find(file) != error.npos; }),
              1)
        << file;
  }
}

}  // namespace
}  // namespace Engine

#include "engine/host/application.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
}  // namespace Engine

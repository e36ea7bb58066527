/*
 * Exercises file access over the test's asset and data folders. Shipped assets are read through a
 * writable copy, which then answers later reads until a refresh is asked for. Other tests make
 * that copy fail, for want of a folder or of disk space, and expect the read to answer all the
 * same.
 */
#include "engine/storage/files.h"

#include "framework/services/analytics/analytic_control.h"
#include "framework/state/files/persistent_asset_provider.h"
#include "framework/state/files/streaming_asset_util.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"

namespace Orvane {
namespace {

using namespace Engine;
using FilesTest = EngineTest;

TEST_F(FilesTest, ShippedFilesAreReadThroughACopy) {
  assets.Write("data/tracks", "first");
  EXPECT_EQ(StreamingAssetUtil::ReadText("tracks"), "first");
  assets.Write("data/tracks", "second");
  EXPECT_EQ(StreamingAssetUtil::ReadText("tracks"), "first");
  EXPECT_EQ(StreamingAssetUtil::ReadText("tracks", true), "second");

  EXPECT_EQ(StreamingAssetUtil::ReadBytes("missing"), std::nullopt);
  // A second read of the same missing name gives an empty string where the first gave nullopt.
  EXPECT_EQ(StreamingAssetUtil::ReadBytes("missing"), "");
  StreamingAssetUtil::RemoveFile(data / "missing");
  EXPECT_FALSE(StreamingAssetUtil::IsExists("missing"));
}

TEST_F(FilesTest, AFailedCopyIsReportedAndTheReadStillAnswers) {
  AnalyticControl::Init({});
  assets.Write("data/map/a", "piece");
  // No folder "map" has been created here, unlike in the next test, so the copy fails while the
  // text is still returned.
  EXPECT_EQ(StreamingAssetUtil::ReadText("map/a"), "piece");
  EXPECT_NE(Files::Read(data / "analytics.jsonl")->find("CUSTOM_EXCEPTION"), std::string::npos);
}

TEST_F(FilesTest, ACopyThatCannotBeWrittenWholeLeavesNothingToBeReadAsIt) {
  AnalyticControl::Init({});
  StreamingAssetUtil::CreateDirectory("map");
  assets.Write("data/map/a", "piece");
  {
    // The full disk lasts for this scope, so the asset written further down succeeds.
    const FullDisk full;
    EXPECT_EQ(StreamingAssetUtil::ReadText("map/a"), "piece");
  }
  EXPECT_FALSE(StreamingAssetUtil::IsExists("map/a"));
  EXPECT_FALSE(Files::Exists(data / "map/a.draft"));
  assets.Write("data/map/a", "piece again");
  EXPECT_EQ(StreamingAssetUtil::ReadText("map/a"), "piece again");
}

TEST_F(FilesTest, RemovingAFoldersFilesSparesItsSubfolders) {
  PersistentAssetProviderImpl& files = *PersistentAssetProvider::impl;
  files.CreateDirectory("cache/inner");
  const std::string outer = files.WriteText("cache/a", "1"), inner = files.WriteBytes("cache/inner/b", "2");
  files.RemoveFiles("cache");
  EXPECT_FALSE(files.IsExists(outer));
  EXPECT_EQ(files.ReadText(inner), "2");
}

}  // namespace
}  // namespace Orvane

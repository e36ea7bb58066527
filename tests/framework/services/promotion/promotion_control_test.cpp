#include "framework/services/promotion/promotion_control.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "framework/services/http/request_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

using namespace Engine;

namespace Orvane {
namespace {

class PromotionControlTest : public EngineTest {
 protected:
  bool Check(const std::string& url) {
    std::optional<bool> answer;
    PromotionControl::CheckData(url, {Owner::Process(), [&](bool hasData) { answer = hasData; }});
    EXPECT_TRUE(StepUntilAnswered(*application, [&] { return answer.has_value(); }));
    return answer.value();
  }

  bool Decode(const std::string& feed) {
    data.Write("feed", feed);
    PromotionControl::FetchData(data / "feed", {});
    return PromotionControl::hasData;
  }

  void Restart() {
    application.reset();
    PromotionControl::isReady = PromotionControl::hasData = false;
    PromotionControl::infos.clear();
    StartEngine();
  }

  static double ShareOf(const std::string& appId, bool notInstalled) {
    int picks = 0;
    for (int i = 0; i < 4000; ++i) picks += PromotionControl::Get(notInstalled)->appId == appId;
    return picks / 4000.0;
  }

  LoopbackServer server;
};

TEST_F(PromotionControlTest, TheFeedOutlastsARestartUntilABetterOneReplacesIt) {
  const std::string monday = server.Serve("/monday", {R"({"p": [{"i": "old"}]})"});
  const std::string tuesday = server.Serve("/tuesday", {"{broken"});
  const std::string wednesday = server.ServeInTurn("/wednesday", {{"", 503}, {R"({"p": [{"i": "new"}]})"}});
  EXPECT_TRUE(Check(monday));
  EXPECT_TRUE(Check(tuesday));

  Restart();
  EXPECT_TRUE(Check(monday));
  EXPECT_EQ(PromotionControl::Get(false)->appId, "old");
  EXPECT_EQ(server.received().size(), 1);

  Restart();
  EXPECT_FALSE(Check(tuesday));
  EXPECT_TRUE(PromotionControl::isReady);
  EXPECT_FALSE(Check(wednesday));
  EXPECT_FALSE(PromotionControl::isReady);
  EXPECT_TRUE(RequestUtil::IsCached(monday));
  EXPECT_EQ(EncryptedPrefs::GetString("_PROMOTION_URL"), monday);

  EXPECT_TRUE(Check(wednesday));
  EXPECT_FALSE(RequestUtil::IsCached(monday));
  EXPECT_EQ(EncryptedPrefs::GetString("_PROMOTION_CACHE"), RequestUtil::GetCacheFilepath(wednesday));
}

// Whatever the save says, a new feed removes only the old feed's own cache file.
TEST_F(PromotionControlTest, ANewFeedRemovesNothingButAnOldCacheFile) {
  const std::string feed = server.Serve("/feed", {R"({"p": [{"i": "new"}]})"});
  TempFolder elsewhere;
  elsewhere.Write("keep", "mine");
  const std::string inside = RequestUtil::GetCacheFilepath("http://old");
  for (const std::string& planted : {elsewhere / "keep", data / "prefs.db", data / "tracks", data.path() + "/./tracks",
                                     data / "0123456789abcdef0123456789abcdeF"}) {
    data.Write("tracks", "mine");
    data.Write("0123456789abcdef0123456789abcdeF", "mine");
    EncryptedPrefs::SetString("_PROMOTION_CACHE", planted);
    Restart();
    EXPECT_TRUE(Check(feed)) << planted;
    EXPECT_TRUE(Files::Exists(planted)) << planted;
  }
  data.Write(inside.substr(data.path().size() + 1), "old feed");
  EncryptedPrefs::SetString("_PROMOTION_CACHE", inside);
  Restart();
  EXPECT_TRUE(Check(feed));
  EXPECT_FALSE(Files::Exists(inside));
}

// A feed is a few kilobytes, and decoding one runs on the main thread: a much larger one is not even read.
TEST_F(PromotionControlTest, AFeedOfMoreThanAQuarterOfAMegabyteIsNotRead) {
  const auto feedOf = [](size_t size) {
    const std::string start = R"({"p": [{"i": "big", "d": ")", end = R"("}]})";
    return start + std::string(size - start.size() - end.size(), 'x') + end;
  };
  const std::string fits = server.Serve("/fits", {feedOf(256 << 10)});
  const std::string large = server.Serve("/large", {feedOf((256 << 10) + 1)});
  EXPECT_FALSE(Check(large));
  EXPECT_FALSE(RequestUtil::IsCached(large));
  EXPECT_TRUE(Check(fits));

  Restart();
  data.Write(RequestUtil::GetCacheFilepath(large).substr(data.path().size() + 1), feedOf(60 << 20));
  EXPECT_FALSE(Check(large));
  EXPECT_EQ(server.received().size(), 3);
}

TEST_F(PromotionControlTest, WithoutAnAddressNothingIsFetchedAndNothingShows) {
  EXPECT_TRUE(Check(server.Serve("/feed", {R"({"p": [{"i": "game"}]})"})));
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(Check(""));
  EXPECT_EQ(TakeLog("url"), 0);
  EXPECT_EQ(server.received().size(), 1);
}

TEST_F(PromotionControlTest, ReadsEveryFieldAndDropsItself) {
  ASSERT_TRUE(Decode(R"({"p": [{"a": "app"}, {"w": -4},
    {"a": "A", "i": 12, "s": "S", "w": "3", "n": "N", "d": "D", "l": "L", "t": "T", "b": "B", "p": "P", "c": "C",
     "r": 2, "e": "E"}]})"));
  ASSERT_EQ(PromotionControl::infos.size(), 2);
  EXPECT_EQ(PromotionControl::infos[0]->weight, 1);
  const PromotionControl::Info game = PromotionControl::Get("12");
  EXPECT_THAT(*game,
              testing::FieldsAre("A", "12", "S", 3, "N", "D", "L", "T", "B", "P", "C", PromotionReward::Install, "E"));
  EXPECT_EQ(PromotionControl::GetAll(PromotionReward::Install, true), PromotionControl::Infos{game});
  EXPECT_EQ(PromotionControl::GetAll(PromotionReward::Click), PromotionControl::Infos{});

  PromotionControl::MarkApp("12");
  EXPECT_TRUE(PromotionControl::IsMarked("12"));
  EXPECT_EQ(EncryptedPrefs::GetInt("_XP_12"), 1);

  EXPECT_FALSE(Decode(R"({"p": [{"a": "app"}]})"));
  EXPECT_EQ(PromotionControl::Get(false), nullptr);
  EXPECT_EQ(PromotionControl::GetNotInstalled(), std::nullopt);
}

TEST_F(PromotionControlTest, AMalformedFeedHasNoDataAndLeavesTheListAlone) {
  const std::string deep = R"({"p": [{"e":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}]}";
  for (const std::string& feed :
       std::vector<std::string>{"", "[]", "{", R"({"p": 1})", R"({"p": [1]})", R"({"p": [{"w": 1.5}]})",
                                R"({"p": [{"r": "x"}]})", R"({"p": [{"n": null}]})", deep}) {
    ASSERT_TRUE(Decode(R"({"p": [{"i": "kept", "d": "\\\"[[[["}]})"));
    EXPECT_FALSE(Decode(feed)) << feed.substr(0, 30);
    EXPECT_EQ(PromotionControl::infos.at(0)->appId, "kept");
  }
}

TEST_F(PromotionControlTest, PicksByWeightHoweverLargeOrEvenlyAmongTheNotInstalled) {
  ASSERT_TRUE(
      Decode(R"({"p": [{"i": "a", "w": 2147483647}, {"i": "b", "w": 2147483647}, {"i": "c", "w": 1073741823}]})"));
  EXPECT_NEAR(ShareOf("a", false), 0.4, 0.03);
  EXPECT_NEAR(ShareOf("c", false), 0.2, 0.03);
  host.installed = {"a"};
  EXPECT_NEAR(ShareOf("c", true), 0.5, 0.03);
  host.installed = {"a", "b", "c"};
  EXPECT_NEAR(ShareOf("c", true), 0.333, 0.03);
}

}  // namespace
}  // namespace Orvane

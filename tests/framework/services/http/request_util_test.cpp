#include "framework/services/http/request_util.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/ui/widgets/texture_image.h"
#include "framework/services/analytics/analytic_control.h"
#include "tests/support/answers.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Orvane {
namespace {

using Fault = LoopbackServer::Fault;

Routine Download(std::string url, std::stop_token cancellation, std::vector<std::string>* outcomes) {
  ByteDownload download = RequestUtil::ByteAsync(url, cancellation);
  co_yield download;
  try {
    outcomes->push_back(download.TakeBytes());
  } catch (const DownloadError& error) {
    outcomes->push_back(error.what());
  }
}

class RequestUtilTest : public EngineTest {
 protected:
  template <class List>
  void AwaitCount(const List& list, size_t count) {
    ASSERT_TRUE(StepUntilAnswered(*application, [&] { return list.size() >= count; }));
  }

  LoopbackServer server;
  Answers<std::optional<std::string>> texts;
};

TEST_F(RequestUtilTest, TextIsDownloadedOnceIntoAFileNamedByItsAddress) {
  const std::string url = server.ServeInTurn("/", {{"first\n"}, {"second"}});
  RequestUtil::Text(url, texts);
  AwaitCount(texts, 1);
  RequestUtil::Text(url, texts);
  data.Write("local.txt", "local");
  RequestUtil::Text(data / "local.txt", texts);

  EXPECT_THAT(texts, ElementsAre("first", "first", "local"));
  EXPECT_EQ(server.received().size(), 1);
  const std::string file = data / Shell("printf %s " + url + " | md5sum").substr(0, 32);
  EXPECT_EQ(Files::Read(file), "first");
  EXPECT_EQ(RequestUtil::GetCacheFilepath(url, data.path() + '/'), file);
  EXPECT_TRUE(RequestUtil::IsCached(url));
  EXPECT_FALSE(RequestUtil::IsCachedFile(data / "local.txt"));
}

TEST_F(RequestUtilTest, AFailedDownloadLeavesNoFileAndAnUnwritableCacheIsNoFailure) {
  data.Write("secret", "secret");
  const std::string listing = Shell("ls -A " + data.path());
  for (const std::string& url :
       {server.Serve("/cut", {.body = "half of this", .fault = Fault::CutsOff}), server.Serve("/empty", {""}),
        server.Serve("/error", {"oops", 500}), LoopbackServer::RefusingUrl(), "file://" + data / "secret"}) {
    texts.clear();
    RequestUtil::Text(url, texts);
    AwaitCount(texts, 1);
    Step(3);
    EXPECT_THAT(texts, ElementsAre(std::nullopt)) << url;
  }
  EXPECT_EQ(Shell("ls -A " + data.path()), listing);

  RequestUtil::Text(server.Serve("/good", {"good"}), data / "no/such/folder", texts);
  AwaitCount(texts, 2);
  EXPECT_EQ(texts.back(), "good");
}

TEST_F(RequestUtilTest, AnImageReachesItsWidgetFromTheServerAndThenFromTheCache) {
  Texture picture(3, 2);
  picture.SetPixel(2, 1, kWhite);
  const std::string url = server.Serve("/image", {picture.EncodePng()}), broken = server.Serve("/broken", {"<html>"});
  TextureImage& widget = SceneObject::Create("Image").AddComponent<TextureImage>();
  Answers<bool> results;
  for (size_t count = 1; count <= 2; ++count) {
    widget.setMainTexture(nullptr);
    RequestUtil::Texture(url, widget, results);
    AwaitCount(results, count);
    EXPECT_EQ(widget.mainTexture()->GetPixel(2, 1), kWhite);
  }
  EXPECT_EQ(server.received().size(), 1);

  RequestUtil::Texture(broken, widget, results);
  AwaitCount(results, 3);
  EXPECT_FALSE(RequestUtil::IsCached(broken));
  Files::Write(RequestUtil::GetCacheFilepath(url), "damaged");
  RequestUtil::Texture(url, widget, results);
  EXPECT_THAT(results, ElementsAre(true, true, false, false));
}

TEST_F(RequestUtilTest, ByteDownloadsReportFailuresButNotCancellations) {
  AnalyticControl::Init({{"API_KEY", "key"}});
  const std::string stalled = server.Serve("/stall", {.fault = Fault::Stalls});
  std::vector<std::string> outcomes;
  std::stop_source cancellation;
  Routines::Start(Owner::Process(), Download(server.Serve("/clip", {" bytes "}), {}, &outcomes));
  AwaitCount(outcomes, 1);
  Routines::Start(Owner::Process(), Download(server.Url("/missing"), {}, &outcomes));
  AwaitCount(outcomes, 2);
  RequestUtil::Byte(server.Serve("/busy", {"", 503}), texts);
  AwaitCount(texts, 1);

  Routines::Start(Owner::Process(), Download(stalled, cancellation.get_token(), &outcomes));
  Routines::Start(Owner::Process(), Download(stalled, {}, &outcomes));
  cancellation.request_stop();
  StepSeconds(26.9);
  EXPECT_THAT(outcomes, ElementsAre(" bytes ", "404 HTTP error", HasSubstr("cancelled")));
  StepSeconds(0.2);
  EXPECT_EQ(outcomes.back(), "Request timeout");

  application.reset();
  EXPECT_EQ(Shell("grep -o '\"where\":\"[^\"]*' " + data / "analytics.jsonl" + " | cut -c10-"),
            "404: RequestUtil.ByteAsync2: internal onFailure\n"
            "503: RequestUtil.Byte: internal onFailure\n"
            "0: RequestUtil.ByteAsync2: internal onFailure\n");
}

}  // namespace
}  // namespace Orvane

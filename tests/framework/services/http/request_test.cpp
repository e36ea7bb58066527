#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "framework/foundation/text/convert_util.h"
#include "framework/services/http/request_manager.h"
#include "tests/support/answers.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell.h"

using namespace Engine;
using testing::ElementsAre;
using testing::Key;

namespace Orvane {
namespace {

using HttpError = Request::HttpError;
using HttpMethod = Request::HttpMethod;
using Reply = LoopbackServer::Reply;
using Table = LoopbackServer::Table;

class RequestTest : public EngineTest {
 protected:
  static bool AnyRequestLives() { return static_cast<bool>(RequestManager::instance().GetComponent<Request>()); }

  void AwaitEnd() {
    ASSERT_TRUE(StepUntilAnswered(*application, [] { return !AnyRequestLives(); }));
  }

  Ref<Request> AwaitQuestion() {
    EXPECT_TRUE(StepUntilAnswered(*application, [&] { return !questions.empty(); }));
    return std::exchange(questions, {}).at(0);
  }

  Callback<Request&> Confirm() {
    return {Owner::Process(), [this](Request& request) { questions.push_back(request); }};
  }

  size_t CountOf(const std::string& path) const {
    return std::ranges::count(server.received(), path, &LoopbackServer::Received::path);
  }

  LoopbackServer server;
  Answers<std::string> texts;
  Answers<nlohmann::json> objects;
  Answers<HttpError> errors;
  std::vector<Ref<Request>> questions;
};

TEST_F(RequestTest, TheEnvelopeOnTheWire) {
  const std::string url = server.Serve("/", {"  hello\n"});
  RequestManager::GetText(url, {texts});
  AwaitEnd();
  RequestManager::GetText(HttpMethod::Post, url, {texts});
  AwaitEnd();
  RequestManager::GetByte(HttpMethod::Get, url, HttpForm().AddField("a", "b c"), {texts});
  AwaitEnd();

  EXPECT_THAT(texts, ElementsAre("hello", "hello", "  hello\n"));
  const auto received = server.received();
  EXPECT_EQ(received.at(0).method + received.at(0).body, "GET");
  EXPECT_THAT(received.at(1).form,
              ElementsAre(testing::Pair("ZRI", "2"), testing::Pair("_now", testing::StartsWith("11/14/2023 22:13:2"))));
  EXPECT_EQ(received.at(2).method + ' ' + received.at(2).body, "POST a=b%20c&ZRI=3");
}

TEST_F(RequestTest, TheSecureEnvelopeOpensWithOpenSsl) {
  const std::string url = server.Serve("/", {ConvertUtil::EncryptData(R"({"ok": 1})")});
  RequestManager::GetJson(url, HttpForm().AddField("uid", "7"), HttpHeaders{{"X-Key", "k"}}, true, {objects, errors});
  AwaitEnd();
  EXPECT_EQ(objects.at(0).dump(), R"({"ok":1})");

  LoopbackServer::Received received = server.received().at(0);
  ASSERT_THAT(received.form, ElementsAre(Key("_E"), Key("_H"), Key("_P")));
  EXPECT_EQ(received.form["_E"], "1");
  EXPECT_EQ(received.form["_H"], "application/x-www-form-urlencoded");
  EXPECT_EQ(received.headers["X-Key"], "k");
  const auto sealed = Split(received.form["_P"], "|");
  EXPECT_EQ(Shell(Format("hex() {{ od -An -v -tx1 | tr -d ' \\n'; }}; echo {0} | openssl enc -d -aes-256-cbc -a -A "
                         "-iv $(echo {1} | base64 -d | hex) -K $(printf %s '{2}' | hex)",
                         sealed.at(1), sealed.at(0), ConvertUtil::ORVANE_AES_KEY())),
            "uid=7&ZRI=1");
}

TEST_F(RequestTest, EachBadAnswerFailsOnceAfterItsShareOfThreeAttempts) {
  constexpr auto kServerError = HttpError::InternalServerError;
  const std::string deep = R"({"error":)" + std::string(200'000, '[') + std::string(200'000, ']') + '}';
  const struct {
    Reply reply;
    HttpError error;
    size_t attempts;
    bool secure = false;
  } cases[] = {
      {{"", 503}, HttpError::ServiceUnavailable, 3},
      {{"", 404}, kServerError, 3},
      {{"", 408}, HttpError::RequestTimeout, 3},
      {{"", 401}, HttpError::Unauthorized, 1},
      {{"", 403}, HttpError::Forbidden, 1},
      {{""}, HttpError::Unknown, 3},
      {{.body = R"({"a": 1}        )", .fault = LoopbackServer::Fault::CutsOff}, kServerError, 3},
      {{R"({"error": 1})"}, HttpError::Unauthorized, 1},
      {{R"({"error": "1"})"}, HttpError::Unauthorized, 1},
      {{R"({"error": null})"}, kServerError, 1},
      {{"[1]"}, kServerError, 1},
      {{"{oops"}, kServerError, 1},
      {{deep}, kServerError, 1},
      {{R"({"plain": 1})"}, kServerError, 1, true},
      {{"AAAAAAAAAAAAAAAAAAAAAA==|AAAAAAAAAAAAAAAAAAAAAA=="}, kServerError, 1, true},
  };
  for (int number = 0; const auto& [reply, error, attempts, secure] : cases) {
    const std::string path = Format("/{0}", number++);
    errors.clear();
    RequestManager::GetJson(HttpMethod::Get, server.Serve(path, reply), {}, secure, 3, {objects, errors});
    AwaitEnd();
    EXPECT_THAT(errors, ElementsAre(error)) << path;
    EXPECT_EQ(CountOf(path), attempts) << path;
  }
  EXPECT_TRUE(objects.empty());
  EXPECT_EQ(TakeLog("[ORVANE::Request] ProcParseError(id="), 5);
}

TEST_F(RequestTest, FailuresWithoutAnAnswer) {
  RequestManager::GetText("short", {texts, errors});
  AwaitEnd();
  RequestManager::GetText(LoopbackServer::RefusingUrl(), {texts, errors});
  AwaitEnd();
  RequestManager::GetText(server.Serve("/stall", {.fault = LoopbackServer::Fault::Stalls}), {texts, errors});
  StepSeconds(36.9);
  EXPECT_THAT(errors, ElementsAre(HttpError::Unknown, HttpError::InternalServerError));
  StepSeconds(0.2);
  EXPECT_THAT(errors, ElementsAre(HttpError::Unknown, HttpError::InternalServerError, HttpError::RequestTimeout));
  EXPECT_TRUE(texts.empty());
}

// A time-out of our own is a time-out as much as one that a server reports.
TEST_F(RequestTest, AStalledServerIsATimeOutThatAsksAndMarksTheRetry) {
  RequestManager::GetJson(server.Serve("/stall", {.fault = LoopbackServer::Fault::Stalls}), HttpForm(), false,
                          {objects, errors, Confirm()});
  ASSERT_TRUE(StepUntilAnswered(*application, [&] { return CountOf("/stall") == 1; }));
  StepSeconds(37.1);
  AwaitQuestion()->Retry(true);
  ASSERT_TRUE(StepUntilAnswered(*application, [&] { return CountOf("/stall") == 2; }));
  EXPECT_THAT(server.received().at(1).form, ElementsAre(Key("FZE"), Key("FZERT"), Key("FZEUT"), Key("ZRI")));
  EXPECT_TRUE(errors.empty());
}

TEST_F(RequestTest, WithoutALimitItTriesOnceAFrameUntilTheNetworkIsBack) {
  host.online = false;
  const std::string url = server.ServeInTurn("/", {{"", 500}, {"at last"}});
  RequestManager::GetText(HttpMethod::Post, url, {}, Request::kNoRetryLimit, {texts, errors});
  Step(50);
  EXPECT_EQ(RequestManager::instance().GetComponent<Request>()->retryCount, 50);
  host.online = true;
  AwaitEnd();
  EXPECT_THAT(texts, ElementsAre("at last"));
  EXPECT_EQ(server.received().at(1).body, server.received().at(0).body);
}

TEST_F(RequestTest, ATimeOutAsksPastTheLimitAndMarksOnlyTheFirstRetry) {
  const std::string url = server.Serve("/", {"", 408});
  RequestManager::GetJson(url, HttpForm(), true, {objects, errors, Confirm()});
  AwaitQuestion()->Retry(true);
  AwaitQuestion()->Retry(true);
  const Ref<Request> request = AwaitQuestion();
  StepSeconds(100);
  EXPECT_TRUE(errors.empty());
  request->Retry(false);
  request->Retry(false);
  AwaitEnd();

  EXPECT_THAT(errors, ElementsAre(HttpError::RequestTimeout));
  const auto received = server.received();
  EXPECT_THAT(received.at(1).form,
              ElementsAre(Key("FZE"), Key("FZERT"), Key("FZEUT"), Key("_E"), Key("_H"), Key("_P")));
  EXPECT_EQ(received.at(1).form.at("FZEUT"), "1700000000");
  EXPECT_EQ(received.at(2).body, received.at(1).body);
}

TEST_F(RequestTest, OtherErrorsAskOnlyWhileAttemptsAreLeftAndFontBundlesNever) {
  RequestManager::GetText(HttpMethod::Get, server.Url("/missing"), {}, 2, {texts, errors, Confirm()});
  AwaitQuestion()->Retry(true);
  AwaitEnd();
  RequestManager::GetAssetBundle(server.Serve("/font/a", {"", 408}), 1, {{}, errors, Confirm()});
  AwaitEnd();
  EXPECT_THAT(errors, ElementsAre(HttpError::InternalServerError, HttpError::RequestTimeout));
  EXPECT_EQ(server.received().size(), 3);
  EXPECT_TRUE(questions.empty());
}

TEST_F(RequestTest, NeitherAKilledExchangeNorADeadOwnerHearsAnything) {
  Answers<std::shared_ptr<AssetBundle>> bundles;
  RequestManager::GetAssetBundle(server.Serve("/killed", {"pack"}), 1, {bundles, errors}).Kill();
  RequestManager::GetAssetBundle(server.Serve("/kept", {"pack"}), 7, {bundles, errors});
  SceneObject& asker = SceneObject::Create("Asker");
  RequestManager::GetText(server.Url("/kept"), {{asker, [](const std::string&) { ADD_FAILURE(); }}});
  asker.Destroy();
  AwaitEnd();
  ASSERT_EQ(bundles.size(), 1);
  EXPECT_EQ(bundles[0]->version, 7);
  EXPECT_EQ(CountOf("/killed"), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RequestTest, IdsWrapAfterAThousand) {
  for (int i = 0; i < 1001; ++i) RequestManager::CreateRequest().SetRetryLimit(0).SetUrl("");
  testing::internal::CaptureStderr();
  Step();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Request::getLastRequestID(), 0);
  EXPECT_EQ(TakeLog("ProcError(id=1000)"), 1);
}

TEST_F(RequestTest, TheWarningNamesTheAddressWithoutItsSecrets) {
  host.online = false;
  for (const char* url : {"https://me:secret@shop.test/a@b", "https://shop.test/a@b?key=secret",
                          "https://me:a@secret@shop.test/a@b#secret"}) {
    RequestManager::GetText(url, {texts, errors});
    AwaitEnd();
    EXPECT_EQ(TakeLog("secret"), 0) << url;
    EXPECT_EQ(TakeLog("url = https://shop.test/a@b"), 1) << url;
  }
}

TEST_F(RequestTest, LatencyIsRecordedOnRequestEvenForAnErrorAnswer) {
  RequestManager::AddLatency("off", 1, 1, 1);
  RequestManager::useRecordRTT = true;
  RequestManager::AddLatency("a b", 5, 0.2509f, 0);
  RequestManager::GetJson(server.Serve("/", {R"({"_tm": 42, "error": 2})"}), {objects, errors});
  AwaitEnd();
  EXPECT_THAT(RequestManager::GetLatency(), testing::MatchesRegex("5,0,250,a%20b@1700000000,42,[0-9]+,http%3A.*"));
  EXPECT_EQ(RequestManager::GetLatency(), "");
}

}  // namespace
}  // namespace Orvane

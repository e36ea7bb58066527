/*
 * Sends requests to a server on this machine and checks replies, errors and timeouts. Exchange
 * starts one transfer and steps the application until it has an answer, so a test can treat it as
 * a plain call. Only the last test keeps transfers open side by side, to show that they don't
 * block each other.
 */
#include "engine/net/http_transfer.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Engine {
namespace {

using Fault = LoopbackServer::Fault;
using testing::HasSubstr;

class HttpTransferTest : public EngineTest {
 protected:
  HttpResponse Exchange(HttpRequest request) {
    HttpTransfer transfer(std::move(request), 30);
    EXPECT_TRUE(StepUntilAnswered(*application, [&] { return !transfer.keepWaiting(); }));
    return transfer.response();
  }

  LoopbackServer server;
};

TEST_F(HttpTransferTest, PostsAFormWithHeadersAndGetsBytesBack) {
  // The length is given because the leading zero byte would otherwise end the text. The field
  // holds the characters that separate or escape form data, and is long as well.
  const std::string bytes("\0\xFF binary\n", 10), awkward = "a&b=c +%\n中" + std::string(3000, 'x');
  const HttpResponse response =
      Exchange({server.Serve("/in", {bytes}), HttpForm().AddField("na me", awkward), {{"X-Game", "7"}}});
  EXPECT_FALSE(response.failed());
  EXPECT_EQ(response.body, bytes);

  LoopbackServer::Received received = server.received().at(0);
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.form, (LoopbackServer::Table{{"na me", awkward}}));
  EXPECT_EQ(received.headers["X-Game"], "7");
  EXPECT_EQ(received.headers["Content-Type"], HttpForm::kContentType);
}

TEST_F(HttpTransferTest, EveryFailureHasItsErrorAndNoBody) {
  data.Write("secret", "secret");
  const auto redirect = [&](const std::string& path, const std::string& to) {
    return server.Serve(path, {.status = 302, .headers = {{"Location", to}}});
  };
  // Shows that an ordinary redirect is followed, so the redirects refused below fail because of
  // where they lead.
  ASSERT_EQ(Exchange({redirect("/moved", server.Serve("/here", {"found"}))}).body, "found");

  // The file and FTP addresses have to be refused both when asked for directly and when reached by
  // a redirect. A line break in a header value would start another header, so it is an error too.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{server.Serve("/busy", {"try later", 503})}, "^503"},
      {{LoopbackServer::RefusingUrl()}, "connect"},
      {{server.Serve("/cut", {.body = "half of this", .fault = Fault::CutsOff})}, "partial"},
      {{server.Serve("/endless", {.body = std::string(1 << 20, 'x'), .fault = Fault::NeverEnds})}, "too large"},
      {{"file://" + data / "secret"}, "protocol"},
      {{redirect("/to-file", "file://" + data / "secret")}, "protocol"},
      {{redirect("/to-ftp", "ftp://127.0.0.1:1/")}, "protocol"},
      {{redirect("/round", "/round")}, "redirects"},
      {{.url = server.Url("/here"), .headers = {{"A", "1\r\nB: 2"}}}, "Malformed"},
  };
  for (const auto& [request, error] : cases) {
    const HttpResponse response = Exchange(request);
    EXPECT_THAT(response.error, testing::ContainsRegex(error)) << request.url;
    // Text that did arrive, such as "try later" or half of a cut reply, must not be passed on as a
    // body.
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(HttpTransferTest, RefusesAnUntrustedCertificate) {
  LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
  EXPECT_THAT(Exchange({impostor.Serve("/", {"trust me"})}).error, HasSubstr("certificate"));
  // The connection ends at the handshake, before a request is sent.
  EXPECT_TRUE(impostor.received().empty());
}

TEST_F(HttpTransferTest, AStalledServerHoldsUpNeitherOtherTransfersNorQuitting) {
  const std::string stalled = server.Serve("/stall", {.fault = Fault::Stalls});
  HttpTransfer timed({stalled}, 30), abandoned({stalled}, 1000);
  // Both requests must have reached the server, or the checks below would not be about a stall.
  ASSERT_TRUE(StepUntilAnswered(*application, [&] { return server.received().size() == 2; }));
  EXPECT_EQ(Exchange({server.Serve("/quick", {"done"})}).body, "done");
  EXPECT_TRUE(timed.keepWaiting());

  // The timeout follows the engine's stepped time, so the test does not wait 30 real seconds.
  StepSeconds(30);
  EXPECT_FALSE(timed.keepWaiting());
  EXPECT_EQ(timed.response().error, "Request timeout");
  EXPECT_TRUE(abandoned.keepWaiting());
  // Quits while a transfer is still open; the transfer object itself outlives the application.
  application.reset();
}

}  // namespace
}  // namespace Engine

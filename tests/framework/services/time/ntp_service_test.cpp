#include "framework/services/time/ntp_service.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/storage/file_descriptor.h"
#include "framework/services/time/ntp_servers.h"
#include "framework/state/store/encrypted_prefs.h"
#include "tests/support/answers.h"
#include "tests/support/engine_test.h"
#include "tests/support/real_time.h"

using namespace Engine;
using namespace std::chrono;

namespace Orvane {
namespace {

// A UDP server on one loopback address, which answers only when the test tells it to.
class TimeServer {
 public:
  TimeServer(const char* host, uint16_t wantedPort) {
    sockaddr_in address{AF_INET, htons(wantedPort), {inet_addr(host)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_.number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket_.number(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }

  bool Receive() {
    char bytes[100];
    socklen_t size = sizeof client_;
    const ssize_t count = recvfrom(socket_.number(), bytes, sizeof bytes, MSG_DONTWAIT, &client_, &size);
    if (count > 0) request.assign(bytes, count);
    return count > 0;
  }

  void Send(const std::string& packet) {
    sendto(socket_.number(), packet.data(), packet.size(), 0, &client_, sizeof client_);
  }

  uint16_t port = 0;
  std::string request;

 private:
  FileDescriptor socket_{socket(AF_INET, SOCK_DGRAM, 0)};
  sockaddr client_{};
};

// 2030-01-01 00:00:00.5 UTC
const std::string kGoodTransmit("\xF4\x86\x57\x00\x80\x00\x00\x00", 8);
constexpr auto kGoodTime = local_days(2030y / 1 / 1) + 500ms;

// A server's answer to the request it received: by default in server mode, at stratum 1 and with the request's
// transmit time given back as its originate time.
std::string AnswerTo(const std::string& request, std::string_view transmit, char header = 0x24, char stratum = 1) {
  std::string packet(48, '\0');
  packet[0] = header;
  packet[1] = stratum;
  packet.replace(24, 8, request.substr(40, 8));
  return packet.replace(40, 8, transmit);
}

class NTPServiceTest : public EngineTest {
 protected:
  static NTPService& ntp() { return NTPService::instance(); }
  static std::string scores() { return EncryptedPrefs::GetString("_NTP_SERVER_SCORE"); }

  void Fetch(int timeout) {
    NTPServers::instance().globalServers = {"127.0.0.1", "127.0.0.2"};
    NTPServers::instance().chinaServers = {"127.0.0.2"};
    ntp().timeout = timeout;
    ntp().port = first.port;
    ntp().Init();
    ntp().Fetch(times, true);
  }

  bool Await(FunctionRef<bool()> isOver) { return StepUntilAnswered(*application, isOver); }

  void Answer(TimeServer& server, const std::function<std::string(const std::string& request)>& reply) {
    ASSERT_TRUE(Await([&] { return server.Receive(); }));
    const std::string before = scores();
    server.Send(reply(server.request));
    ASSERT_TRUE(Await([&] { return scores() != before; }));
  }
  void Answer(TimeServer& server, std::string_view transmit) {
    Answer(server, [&](const std::string& request) { return AnswerTo(request, transmit); });
  }

  TimeServer first{"127.0.0.1", 0}, second{"127.0.0.2", first.port};
  Answers<NTPService::LocalTime> times;
};

TEST_F(NTPServiceTest, MovesOnFromASilentServerAndAsksTheBetterOneFirstNextTime) {
  Fetch(1);
  Answer(second, kGoodTransmit);
  ASSERT_TRUE(first.Receive());
  EXPECT_EQ(first.request.substr(0, 40), '\x1B' + std::string(39, '\0'));
  EXPECT_EQ(scores(), "|127.0.0.1:93|127.0.0.2:111");

  application.reset();
  StartEngine();
  Fetch(30);
  Answer(second, kGoodTransmit);
  EXPECT_FALSE(first.Receive());
}

TEST_F(NTPServiceTest, TheTimeFollowsTheRealClockAndNotTheDevices) {
  host.deviceInfo.utcOffsetMinutes = 90;
  EXPECT_EQ(ntp().now(), local_seconds(1'700'000'000s) + 90min);
  Fetch(30);
  Answer(first, kGoodTransmit);
  EXPECT_EQ(ntp().now(), kGoodTime + 90min);
  EXPECT_TRUE(times.empty());

  host.calendarStart += 86400;
  StepSeconds(60);
  ntp().Fetch(times, false);
  ASSERT_EQ(times.size(), 2);
  EXPECT_EQ(round<milliseconds>(times[1]), kGoodTime + 90min + 60s);
}

TEST_F(NTPServiceTest, ShortAndEmptyAnswersFailAndScoresStayWithinBounds) {
  host.deviceInfo.utcOffsetMinutes = -300;  // where an empty timestamp is still 1899
  EncryptedPrefs::SetString("_NTP_SERVER_SCORE", "|junk|127.0.0.1:9999|x:y|127.0.0.2:-9995");
  Fetch(30);
  Answer(first, [](const std::string& request) { return AnswerTo(request, kGoodTransmit).substr(0, 47); });
  StepSeconds(30);
  Answer(second, std::string(8, '\0'));
  EXPECT_FALSE(ntp().isFetched());
  EXPECT_EQ(scores(), "|127.0.0.1:9992|127.0.0.2:-9999");
  StepSeconds(30);
  Answer(first, kGoodTransmit);
  EXPECT_EQ(scores(), "|127.0.0.1:9999|127.0.0.2:-9999");
}

// Only a server's answer to this very request tells the time; the seconds wrap early in 2036 and go on counting.
TEST_F(NTPServiceTest, OnlyAServersAnswerToTheRequestCountsAndTimesPast2036ReadRight) {
  NTPServers::instance().globalServers = {"127.0.0.1"};
  ntp().timeout = 30;
  ntp().port = first.port;
  ntp().Init();
  const std::function<std::string(const std::string&)> forged[] = {
      [](const std::string& request) { return AnswerTo(request, kGoodTransmit, 0x1B); },
      [](const std::string& request) { return AnswerTo(request, kGoodTransmit, 0x25); },
      [](const std::string& request) { return AnswerTo(request, kGoodTransmit, 0x24, 0); },
      [](const std::string&) { return AnswerTo(std::string(48, '\0'), kGoodTransmit); },
      [](const std::string& request) { return AnswerTo(std::string(request).replace(47, 1, "?"), kGoodTransmit); },
  };
  for (const auto& reply : forged) {
    ntp().Fetch(times, true);
    Answer(first, reply);
    EXPECT_FALSE(ntp().isFetched());
  }
  EXPECT_EQ(scores(), "|127.0.0.1:65");
  ntp().Fetch(times, true);
  Answer(first, std::string("\x07\x54\xFD\x00\x00\x00\x00\x00", 8));
  EXPECT_EQ(ntp().now(), local_days(2040y / 1 / 1));
}

TEST_F(NTPServiceTest, NothingIsAskedOfflineAndNeitherClearNorQuittingWaits) {
  host.deviceInfo.country = "CN";
  host.online = false;
  Fetch(100'000);
  Step(5);
  EXPECT_FALSE(second.Receive());

  host.online = true;
  ntp().Fetch(times, true);
  ASSERT_TRUE(Await([&] { return second.Receive(); }));
  ntp().Clear();
  second.Send(AnswerTo(second.request, kGoodTransmit));
  ntp().Fetch(times, true);
  ASSERT_TRUE(Await([&] { return second.Receive(); }));
  EXPECT_FALSE(ntp().isFetched());
  EXPECT_EQ(scores(), "|127.0.0.2:100");
  application.reset();
}

}  // namespace
}  // namespace Orvane

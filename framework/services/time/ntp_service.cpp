#include "framework/services/time/ntp_service.h"

#include <algorithm>
#include <random>

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/services/time/ntp_servers.h"
#include "framework/state/store/encrypted_prefs.h"

using namespace Engine;
namespace chrono = std::chrono;

namespace Orvane {
namespace {

// SNTP, RFC 4330.
constexpr size_t kPacketSize = 48;
constexpr char kClientHeader = 0x1B;  // no leap second, version 3, client mode
constexpr int kServerMode = 4;
constexpr size_t kStratum = 1, kOriginate = 24, kTransmitSeconds = 40, kTransmitFraction = 44, kTimestampSize = 8;
constexpr chrono::sys_days kEpoch = chrono::year(1900) / 1 / 1;
// The seconds wrap at 2^32 early in 2036. Those below 2^31 are of the next era, so times from 1968 to 2104 read right.
constexpr int64_t kEraSeconds = int64_t{1} << 32;

// The transmit time of the request is any 8 bytes that the answer must give back as its originate time: random ones,
// so that no one who has not seen the request can answer it.
std::string RequestPacket() {
  std::string packet(kPacketSize, '\0');
  packet.front() = kClientHeader;
  std::random_device entropy;
  for (size_t at = kTransmitSeconds; at < kTransmitSeconds + kTimestampSize; ++at) {
    packet[at] = static_cast<char>(entropy());
  }
  return packet;
}

int64_t ReadBigEndian32(std::string_view packet, size_t offset) {
  int64_t value = 0;
  for (const unsigned char byte : packet.substr(offset, 4)) value = value << 8 | byte;
  return value;
}

// Nothing for a short packet, for one that is not a server's answer to this request, or for the timestamp of a
// server that does not know the time (stratum 0 is a refusal, and an empty timestamp no time).
std::optional<DateTime> TransmitTimeOf(std::string_view packet, std::string_view request) {
  if (packet.size() < kPacketSize || (packet.front() & 7) != kServerMode || packet[kStratum] == 0) return std::nullopt;
  if (packet.substr(kOriginate, kTimestampSize) != request.substr(kTransmitSeconds, kTimestampSize))
    return std::nullopt;
  if (packet.substr(kTransmitSeconds, kTimestampSize) == std::string(kTimestampSize, '\0')) return std::nullopt;
  int64_t seconds = ReadBigEndian32(packet, kTransmitSeconds);
  if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
  return kEpoch + chrono::seconds(seconds) +
         chrono::milliseconds(ReadBigEndian32(packet, kTransmitFraction) * 1000 >> 32);
}

}  // namespace

void NTPService::Init() {
  scores_.clear();
  for (const auto& [host, score] : PairList::Parse(EncryptedPrefs::GetString(NTP_SERVER_SCORE))) {
    ScoreOf(host) = std::clamp(score, -MAX_SCORE, MAX_SCORE);
  }
  BuildServers();
}

int& NTPService::ScoreOf(const std::string& host) {
  const auto found = std::ranges::find(scores_, host, &PairList::Pair::key);
  return found != scores_.end() ? found->value : scores_.emplace_back(PairList::Pair{host, BASE_SCORE}).value;
}

void NTPService::ChangeScore(const std::string& host, int change) {
  int& score = ScoreOf(host);
  score = std::clamp(score + change, -MAX_SCORE, MAX_SCORE);
  SaveScores();
}

void NTPService::SaveScores() const { EncryptedPrefs::SetString(NTP_SERVER_SCORE, PairList::Text(scores_)); }

void NTPService::BuildServers() {
  const NTPServers& lists = NTPServers::instance();
  servers_.clear();
  for (int order = 0; const std::string& host : PlatformUtil::IsChina() ? lists.chinaServers : lists.globalServers) {
    servers_.push_back({host, ScoreOf(host), order++});
  }
  std::ranges::sort(servers_, {}, [](const NTPServer& server) { return std::pair(-server.score, server.order); });
  SaveScores();
}

void NTPService::Fetch(Callback<LocalTime> onFetched, bool forceFetch) {
  if (isFetched_ && !forceFetch) return onFetched(now());
  Clear();
  onFetched_ = std::move(onFetched);
  isFetched_ = false;
  fetchRoutine_ = StartRoutine(FetchLoop());
}

void NTPService::Clear() {
  fetchRoutine_.Stop();
  responseRoutine_.Stop();
  exchange_.reset();
}

NTPService::LocalTime NTPService::now() const {
  const chrono::duration<double> sinceAnswer(Time::realtimeSinceStartup() - receivedTime_);
  const DateTime utc =
      isFetched_ ? ntpDateTime_ + chrono::round<chrono::microseconds>(sinceAnswer) : TimeUtil::UtcNow();
  return LocalTime(utc.time_since_epoch() + chrono::minutes(Application::host().device().utcOffsetMinutes));
}

Routine NTPService::FetchLoop() {
  while (!isFetched_) {
    if (PlatformUtil::CanUseInternet()) StartExchange();
    co_yield WaitForSecondsRealtime(static_cast<float>(timeout));
    // A silent server times out just after the pause; the next one need not wait for a second pause.
    while (exchange_) co_yield NextFrame();
  }
  onFetched_.Take()(now());
}

void NTPService::StartExchange() {
  if (servers_.empty()) BuildServers();
  if (servers_.empty()) return;
  const std::string host = std::move(servers_.front().host);
  servers_.pop_front();
  std::string request = RequestPacket();
  exchange_.emplace(host, port, request, chrono::seconds(std::max(0, timeout)));
  responseRoutine_ = StartRoutine(AwaitAnswer(host, std::move(request)));
}

Routine NTPService::AwaitAnswer(std::string host, std::string request) {
  do {
    co_yield NextFrame();
  } while (!exchange_->isDone());
  const std::optional<DateTime> time = TransmitTimeOf(exchange_->answer(), request);
  exchange_.reset();

  ChangeScore(host, time ? INCR_SCORE : -DECR_SCORE);
  if (!time) co_return;
  ntpDateTime_ = *time;
  receivedTime_ = Time::realtimeSinceStartup();
  isFetched_ = true;
}

}  // namespace Orvane

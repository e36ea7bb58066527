#include "framework/services/time/ntp_service.h"

#include <algorithm>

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
constexpr size_t kTransmitSeconds = 40, kTransmitFraction = 44;
constexpr chrono::sys_days kEpoch = chrono::year(1900) / 1 / 1;

std::string RequestPacket() {
  std::string packet(kPacketSize, '\0');
  packet.front() = kClientHeader;
  return packet;
}

int64_t ReadBigEndian32(std::string_view packet, size_t offset) {
  int64_t value = 0;
  for (const unsigned char byte : packet.substr(offset, 4)) value = value << 8 | byte;
  return value;
}

// Nothing for a short packet, or for the timestamp of a server that does not know the time.
std::optional<DateTime> TransmitTimeOf(std::string_view packet) {
  if (packet.size() < kPacketSize) return std::nullopt;
  const DateTime time = kEpoch + chrono::seconds(ReadBigEndian32(packet, kTransmitSeconds)) +
                        chrono::milliseconds(ReadBigEndian32(packet, kTransmitFraction) * 1000 >> 32);
  return time >= kEpoch + chrono::days(365) ? std::optional(time) : std::nullopt;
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
  exchange_.emplace(host, port, RequestPacket(), chrono::seconds(std::max(0, timeout)));
  responseRoutine_ = StartRoutine(AwaitAnswer(host));
}

Routine NTPService::AwaitAnswer(std::string host) {
  do {
    co_yield NextFrame();
  } while (!exchange_->isDone());
  const std::optional<DateTime> time = TransmitTimeOf(exchange_->answer());
  exchange_.reset();

  ChangeScore(host, time ? INCR_SCORE : -DECR_SCORE);
  if (!time) co_return;
  ntpDateTime_ = *time;
  receivedTime_ = Time::realtimeSinceStartup();
  isFetched_ = true;
}

}  // namespace Orvane

#pragma once

#include <chrono>
#include <deque>

#include "engine/core/callback.h"
#include "engine/net/udp_exchange.h"
#include "framework/foundation/platform/time_util.h"
#include "framework/foundation/singletons/singleton_mb.h"
#include "framework/services/pair_list.h"

namespace Orvane {

// The time by a public time server, which changing the device's clock does not change. Servers are asked one at a
// time, those that have answered best in the past first. All of it belongs to the main thread: the exchange's own
// thread sees nothing but its request and its answer.
class NTPService : public SingletonMB<NTPService> {
 public:
  using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

  struct NTPServer {
    std::string host;
    int score = 0;
    int order = 0;  // its place in the configured list
  };

  static constexpr std::string_view NTP_SERVER_SCORE = "_NTP_SERVER_SCORE";
  static constexpr int BASE_SCORE = 100;
  static constexpr int INCR_SCORE = 11;
  static constexpr int DECR_SCORE = 7;
  static constexpr int MAX_SCORE = 9999;

  // Once, before the first Fetch.
  void Init();

  // Answers at once with a time already held, unless `forceFetch`; otherwise keeps trying until a server answers.
  void Fetch(Engine::Callback<LocalTime> onFetched, bool forceFetch);

  // Stops fetching, without waiting on the network.
  void Clear();

  bool isFetched() const { return isFetched_; }

  // The device's time until a server's is held.
  LocalTime now() const;

  int timeout = 3;  // seconds that a server has to answer, and the least between two servers
  uint16_t port = 123;

 private:
  void OnApplicationQuit() override { Clear(); }

  int& ScoreOf(const std::string& host);
  void ChangeScore(const std::string& host, int change);
  void SaveScores() const;
  void BuildServers();

  Engine::Routine FetchLoop();
  void StartExchange();
  Engine::Routine AwaitAnswer(std::string host, std::string request);

  std::vector<PairList::Pair> scores_;
  std::deque<NTPServer> servers_;  // still to try, the best first
  Engine::RoutineHandle fetchRoutine_, responseRoutine_;
  std::optional<Engine::UdpExchange> exchange_;  // while one is outstanding
  bool isFetched_ = false;
  DateTime ntpDateTime_;
  double receivedTime_ = 0;  // the real time at which it was `ntpDateTime_`
  Engine::Callback<LocalTime> onFetched_;
};

}  // namespace Orvane

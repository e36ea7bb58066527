#pragma once

#include <deque>

#include "framework/services/social/social_control.h"

namespace Orvane {

// Leaderboard pages, fetched one at a time and kept for the life of the process, failures included.
class SocialRanks {
 public:
  using OnFetched = Engine::Callback<const SocialControl::UserRanks*>;

  // A leaderboard has one page here: a later call for the same id shares the first one's, whatever range it asks for.
  static void Fetch(const std::string& id, int from, int count, OnFetched onFetched);

 private:
  struct LeaderboardInfo {
    std::string id;
    int from = 0, count = 0;
    OnFetched onFetched;
  };

  static bool AnswerFromCache(const std::string& id, const OnFetched& onFetched);
  static void StartNext();

  static inline std::map<std::string, std::optional<SocialControl::UserRanks>> data_;
  static inline std::deque<LeaderboardInfo> queue_;
  static inline bool isRunning_ = false;
};

}  // namespace Orvane

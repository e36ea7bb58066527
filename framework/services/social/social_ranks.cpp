/*
 * Answers leaderboard requests from a cache or through a queue that feeds
 * SocialControl::LoadScores. Fetch refuses without caching when nobody is signed in or the id is
 * empty, so a later call can still load. Each loaded answer restarts the queue through StartNext.
 */
#include "framework/services/social/social_ranks.h"

namespace Orvane {

void SocialRanks::Fetch(const std::string& id, int from, int count, OnFetched onFetched) {
  if (AnswerFromCache(id, onFetched)) return;
  if (!SocialControl::instance().canUse() || id.empty()) return onFetched(nullptr);
  queue_.push_back({id, from, count, std::move(onFetched)});
  StartNext();
}

bool SocialRanks::AnswerFromCache(const std::string& id, const OnFetched& onFetched) {
  const auto cached = data_.find(id);
  if (cached == data_.end()) return false;
  onFetched(cached->second ? &*cached->second : nullptr);
  return true;
}

void SocialRanks::StartNext() {
  while (!isRunning_ && !queue_.empty()) {
    const LeaderboardInfo entry = std::move(queue_.front());
    queue_.pop_front();
    // An earlier entry may have loaded this id while this one waited, so two queued calls for one
    // id cost one load.
    if (AnswerFromCache(entry.id, entry.onFetched)) continue;

    const auto onLoaded = [entry](const SocialControl::UserRanks* page) {
      data_[entry.id] = page ? std::optional(*page) : std::nullopt;
      entry.onFetched(page);
      isRunning_ = false;
      StartNext();
    };
    // Set before the call, because an answer given during it would clear the flag first and leave
    // it stuck at true.
    isRunning_ = true;
    SocialControl::instance().LoadScores(entry.id, entry.from, entry.count, {Engine::Owner::Process(), onLoaded});
  }
}

}  // namespace Orvane

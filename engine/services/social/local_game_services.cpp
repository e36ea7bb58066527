/*
 * Answers sign-in, score and achievement calls from one record file plus the listed rivals.
 * Reports and loads do their work inside the call and post only the result through answers;
 * sign-in is decided when its answer arrives. Both reports and loads need the player signed in,
 * which needs Activate first. Leaderboard pages are cut from a ranking built afresh for each load.
 */
#include "engine/services/social/local_game_services.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/services/social/records_screen.h"
#include "engine/storage/files.h"
#include "engine/ui/text/localization.h"

namespace Engine {

GameServices& GameServices::current() { return LocalGameServices::instance(); }

LocalGameServices& LocalGameServices::instance() {
  static auto* const services = new LocalGameServices;
  return *services;
}

void LocalGameServices::Activate(bool debugLog) {
  isActive_ = true;
  if (debugLog) Log::Info("Game services are local to this device.");
}

// The table's text for the player when it has one, and English without it.
UserProfile LocalGameServices::NamedPlayer() const {
  UserProfile named = player;
  if (named.userName.empty()) {
    const std::string* name = Localization::Find("@RECORDS_PLAYER");
    named.userName = name ? *name : "Player";
  }
  return named;
}

void LocalGameServices::Authenticate(Callback<bool> onResult) {
  ++signInAttempts;
  answers.Post(Owner::Process(), [this, onResult] {
    // Read when the answer arrives, so Activate or a change to acceptsSignIn still counts until
    // then. A refused attempt also signs out a player who was signed in.
    isAuthenticated_ = isActive_ && acceptsSignIn;
    onResult(isAuthenticated_);
  });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int64_t score, Callback<bool> onResult) {
  const auto now = static_cast<int64_t>(Application::host().calendarTime());
  Report([&] { return records().AddScore(leaderboardId, {score, now}); }, onResult);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Callback<bool> onResult) {
  Report([&] { return records().SetProgress(achievementId, percent); }, onResult);
}

void LocalGameServices::Report(FunctionRef<bool()> record, const Callback<bool>& onResult) {
  // Counts the attempt even when it then throws.
  ++reportCount;
  if (reports == Reports::Throw) throw std::runtime_error("The game services cannot be reached.");
  // record runs here, not in the later answer, so it may refer to the caller's locals. When signed
  // out or set to fail, the && skips it: nothing is stored and the answer is false.
  answers.Post(Owner::Process(),
               std::bind_front(onResult, isAuthenticated_ && reports == Reports::Succeed && record()));
}

void LocalGameServices::LoadAchievements(Callback<const std::vector<AchievementProgress>&> onLoaded) {
  std::vector<AchievementProgress> achievements;
  if (BeginLoad()) {
    for (const auto& [id, percent] : records().achievements()) achievements.push_back({id, percent, percent >= 100});
  }
  Answer(onLoaded, std::move(achievements));
}

void LocalGameServices::LoadUsers(std::vector<std::string> userIds,
                                  Callback<const std::vector<UserProfile>&> onLoaded) {
  std::vector<UserProfile> users;
  if (BeginLoad()) {
    users.push_back(NamedPlayer());
    for (const Rival& rival : rivals) users.push_back(rival.profile);
    // The answer keeps the order built here, player first, not that of userIds; unknown ids are
    // left out and repeated ones do not repeat a profile.
    std::erase_if(users, [&](const UserProfile& user) { return std::ranges::count(userIds, user.id) == 0; });
  }
  Answer(onLoaded, std::move(users));
}

void LocalGameServices::LoadScores(const std::string& leaderboardId,
                                   Callback<const std::vector<LeaderboardScore>&> onLoaded) {
  Answer(onLoaded,
         BeginLoad() ? Ranking(leaderboardId, Leaderboard::UserScope::Global) : std::vector<LeaderboardScore>());
}

// Every time scope is all time here.
void LocalGameServices::LoadLeaderboard(Leaderboard page, Callback<const Leaderboard*> onLoaded) {
  if (!BeginLoad()) return answers.Post(Owner::Process(), std::bind_front(onLoaded, nullptr));
  const std::vector<LeaderboardScore> ranking = Ranking(page.id, page.userScope);
  page.scores.clear();
  // The length of the whole ranking, not of the page.
  page.largestRank = ranking.size();
  for (const LeaderboardScore& score : ranking) {
    // Widened so that an extreme rankFrom cannot overflow. With rankFrom 11 and rankCount 10, rank
    // 11 has place 0 and rank 20 place 9; rank 21 is off the page.
    const int64_t place = int64_t{score.rank} - page.rankFrom;
    if (place >= 0 && place < page.rankCount) page.scores.push_back(score);
    // Filled in even when the player's rank lies outside the page.
    if (score.userId == player.id) page.localUserScore = score;
  }
  // The answer owns the page, so the pointer is good only during the callback.
  answers.Post(Owner::Process(), [onLoaded, page = std::move(page)] { onLoaded(&page); });
}

bool LocalGameServices::BeginLoad() {
  ++loadCount;
  return isAuthenticated_ && loadsSucceed;
}

std::vector<LeaderboardScore> LocalGameServices::Ranking(const std::string& leaderboardId,
                                                         Leaderboard::UserScope scope) {
  std::vector<LeaderboardScore> ranking;
  const auto own = records().scores().find(leaderboardId);
  // The first stored score stands for the player, who is left out of the ranking without one.
  if (own != records().scores().end() && !own->second.empty()) ranking.push_back({player.id, 0, own->second[0].value});
  for (const auto& [profile, score] : rivals) {
    if (scope == Leaderboard::UserScope::Global || profile.isFriend) ranking.push_back({profile.id, 0, score});
  }
  // Stable, so the player, added first, comes before a rival with the same score. Ties do not
  // share a rank: player 50, rivals 80 and 50 rank 2, 1 and 3.
  std::ranges::stable_sort(ranking, std::greater(), &LeaderboardScore::value);
  for (int rank = 1; LeaderboardScore & score : ranking) score.rank = rank++;
  return ranking;
}

void LocalGameServices::ShowLeaderboardScreen() { RecordsScreen::ShowScores(NamedPlayer().userName, records()); }

void LocalGameServices::ShowAchievementsScreen() { RecordsScreen::ShowAchievements(NamedPlayer().userName, records()); }

PlayerRecords& LocalGameServices::records() {
  // Opened on first use and kept, so the data folder is asked for once.
  if (!records_) records_.emplace(Files::Join(Files::dataFolder(), kFileName));
  return *records_;
}

}  // namespace Engine

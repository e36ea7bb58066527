#include "framework/services/social/social_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/foundation/text/convert_util.h"
#include "framework/state/store/encrypted_prefs.h"

using namespace Engine;

namespace Orvane {
namespace {

using Scores = std::vector<LeaderboardScore>;

GameServices& Services() { return GameServices::current(); }

void TryReport(FunctionRef<void()> report, const Callback<bool>& callback) {
  try {
    report();
  } catch (const std::exception& exception) {
    Log::Error(exception.what());
    callback(false);
  }
}

}  // namespace

void SocialControl::Wake() {
  if (!std::exchange(isInitialized_, true)) Services().Activate(/*debugLog=*/true);
  isLoggedIn_ = Services().isAuthenticated();
}

bool SocialControl::isFirstAccess() const { return EncryptedPrefs::GetInt(SOCIAL_ACCESSED) != 1; }
bool SocialControl::isLogInSuccessed() const { return EncryptedPrefs::GetInt(SOCIAL_LOGGED_IN) == 1; }
bool SocialControl::isFirstLogin() const { return EncryptedPrefs::GetInt(SOCIAL_FIRST_LOGIN) == 1; }

std::string SocialControl::userId() const {
  return canUse() ? Services().localUser().id : PlatformUtil::GetAdvertisingIdentifier();
}

std::string SocialControl::userName() const {
  const std::string name = canUse() ? Services().localUser().userName : std::string();
  return name.empty() ? ConvertUtil::CreateNick(userId()) : name;
}

void SocialControl::RegistLoginHandle(Callback<> onStartLogin, Callback<bool> onFinishLogin) {
  sceneName_ = Scene::name();
  onStartLogin_ = std::move(onStartLogin);
  onFinishLogin_ = std::move(onFinishLogin);
}

void SocialControl::ClearLoginHandle() {
  sceneName_.reset();
  onStartLogin_ = {};
  onFinishLogin_ = {};
}

bool SocialControl::areHandlersCurrent() const { return sceneName_ == Scene::name(); }

void SocialControl::Check(Callback<bool> callback, bool forceRetry) {
  if (isFirstAccess()) {
    EncryptedPrefs::SetInt(SOCIAL_ACCESSED, 1);
  } else if (!isLogInSuccessed() && !forceRetry) {
    ClearLoginHandle();
    return callback(isLoggedIn_);
  }
  Login(std::move(callback));
}

void SocialControl::Login(Callback<bool> callback) {
  if (isLoggedIn_) {
    ClearLoginHandle();
    return callback(true);
  }
  if (areHandlersCurrent()) onStartLogin_();

  const Callback<bool> onAnswer(this, [this, callback](bool answer) { FinishLogin(answer, callback); });
  PlatformUtil::RequestAdvertisingIdentifier([onAnswer](const std::string&) { Services().Authenticate(onAnswer); });
}

void SocialControl::FinishLogin(bool answer, const Callback<bool>& callback) {
  isLoggedIn_ = Services().isAuthenticated();
  EncryptedPrefs::SetInt(SOCIAL_LOGGED_IN, isLoggedIn_ ? 1 : 0);
  const int attempts = EncryptedPrefs::GetInt(SOCIAL_FIRST_LOGIN);
  if (attempts <= 1) EncryptedPrefs::SetInt(SOCIAL_FIRST_LOGIN, attempts + 1);

  const bool success = answer && isLoggedIn_;
  if (areHandlersCurrent()) onFinishLogin_(success);
  ClearLoginHandle();
  LoadAchievements();
  callback(success);
}

void SocialControl::Logout(Callback<bool> callback) {
  EncryptedPrefs::SetInt(SOCIAL_LOGGED_IN, 0);
  if (Services().isAuthenticated()) Services().SignOut();
  isLoggedIn_ = false;
  callback(true);
}

void SocialControl::SetScore(const std::string& id, int score, Callback<bool> callback) {
  if (!canUse() || id.empty()) return callback(false);
  TryReport([&] { Services().ReportScore(id, score, callback); }, callback);
}

void SocialControl::SetAchievement(const std::string& id, float current, Callback<bool> callback) {
  if (!canUse() || id.empty()) return callback(false);
  const auto synced = syncedAchievements_.find(id);
  if (synced != syncedAchievements_.end() && (synced->second.completed || synced->second.progress >= current)) {
    return callback(true);
  }
  const auto onReported = [this, id, current, callback](bool success) {
    if (success) syncedAchievements_[id] = {current, current == 100};
    callback(success);
  };
  TryReport([&] { Services().ReportProgress(id, current, {this, onReported}); }, callback);
}

void SocialControl::LoadAchievements() {
  const auto onLoaded = [this](const std::vector<AchievementProgress>& achievements) {
    syncedAchievements_.clear();
    for (const auto& [id, percent, completed] : achievements) {
      syncedAchievements_[id] = {static_cast<float>(percent), completed};
    }
  };
  Services().LoadAchievements({this, onLoaded});
}

void SocialControl::LoadProfile(const std::string& uid, Callback<const UserProfile*> callback) {
  if (userProfiles_.contains(uid)) return callback(&userProfiles_.at(uid));
  if (!canUse()) return callback(nullptr);
  const auto onLoaded = [this, callback](const std::vector<UserProfile>& users) {
    if (users.empty()) return callback(nullptr);
    userProfiles_[users.front().id] = users.front();
    callback(&users.front());
  };
  Services().LoadUsers({uid}, {this, onLoaded});
}

void SocialControl::LoadScores(const std::string& id, int rankFrom, int rankLength,
                               Callback<const UserRanks*> callback) {
  if (!canUse() || id.empty()) return callback(nullptr);
  LoadScores(Leaderboard{id, rankFrom, rankLength, Leaderboard::TimeScope::AllTime, Leaderboard::UserScope::Global},
             std::move(callback));
}

void SocialControl::LoadScores(Leaderboard leaderboard, Callback<const UserRanks*> callback) {
  const auto onLoaded = [this, callback](const Leaderboard* loaded) {
    if (!loaded) return callback(nullptr);
    const LeaderboardScore mine = loaded->localUserScore.value_or(LeaderboardScore{userId(), -1, 0});
    const UserRank me{.uid = mine.userId, .rank = mine.rank, .score = static_cast<int>(mine.value)};
    const UserRanks page{ToRanks(loaded->scores), me, loaded->largestRank};
    callback(&page);
  };
  Services().LoadLeaderboard(std::move(leaderboard), {this, onLoaded});
}

void SocialControl::LoadScores(const std::string& id, Callback<const Scores*> callback) {
  if (!canUse() || id.empty()) return callback(nullptr);
  const auto onLoaded = [this, callback](const Scores& scores) {
    CacheProfiles(scores, {this, [scores, callback] { callback(&scores); }});
  };
  Services().LoadScores(id, {this, onLoaded});
}

void SocialControl::LoadScores(const std::string& id, Callback<const std::vector<UserRank>*> callback) {
  const auto onLoaded = [this, callback](const Scores* scores) {
    if (!scores || scores->empty()) return callback(nullptr);
    const std::vector<UserRank> ranks = ToRanks(*scores);
    callback(&ranks);
  };
  LoadScores(id, Callback<const Scores*>(this, onLoaded));
}

void SocialControl::CacheProfiles(const Scores& scores, Callback<> onCached) {
  std::vector<std::string> unknown;
  for (const LeaderboardScore& score : scores) {
    if (!userProfiles_.contains(score.userId)) unknown.push_back(score.userId);
  }
  if (unknown.empty()) return onCached();
  const auto onLoaded = [this, onCached](const std::vector<UserProfile>& users) {
    for (const UserProfile& user : users) userProfiles_[user.id] = user;
    onCached();
  };
  Services().LoadUsers(std::move(unknown), {this, onLoaded});
}

std::vector<SocialControl::UserRank> SocialControl::ToRanks(const Scores& scores) const {
  std::vector<UserRank> ranks;
  for (const auto& [uid, rank, value] : scores) {
    const UserProfile user = userProfiles_.contains(uid) ? userProfiles_.at(uid) : UserProfile{.userName = uid};
    ranks.push_back({uid, user.userName, user.image, rank, static_cast<int>(value), user.isFriend});
  }
  return ranks;
}

void SocialControl::ShowLeaderboard(Callback<bool> callback) {
  ShowScreen(&GameServices::ShowLeaderboardScreen, std::move(callback));
}

void SocialControl::ShowAchievements(Callback<bool> callback) {
  ShowScreen(&GameServices::ShowAchievementsScreen, std::move(callback));
}

void SocialControl::ShowScreen(void (GameServices::*show)(), Callback<bool> callback) {
  const auto showIfSignedIn = [show, callback](bool isSignedIn) {
    if (isSignedIn) (Services().*show)();
    callback(isSignedIn);
  };
  if (canUse()) return showIfSignedIn(true);
  Login({this, showIfSignedIn});
}

}  // namespace Orvane

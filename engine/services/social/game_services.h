#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace Engine {

class Texture;

struct UserProfile {
  std::string id;
  std::string userName;
  std::shared_ptr<Texture> image;
  bool isFriend = false;
};

struct LeaderboardScore {
  std::string userId;
  int rank = 0;  // from 1
  int64_t value = 0;
};

struct AchievementProgress {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
};

// One page of a leaderboard: which one is wanted and, once it is loaded, what stands on it.
struct Leaderboard {
  enum class TimeScope { Today, Week, AllTime };
  enum class UserScope { Global, FriendsOnly };

  std::string id;
  int rankFrom = 1, rankCount = 10;
  TimeScope timeScope = TimeScope::AllTime;
  UserScope userScope = UserScope::Global;

  std::vector<LeaderboardScore> scores;
  std::optional<LeaderboardScore> localUserScore;
  unsigned largestRank = 0;
};

// A game-services platform: sign-in, leaderboards and achievements. It answers on the main thread; a list that could
// not be loaded is empty.
class GameServices {
 public:
  // This platform's.
  static GameServices& current();

  virtual ~GameServices() = default;

  virtual void Activate(bool debugLog) = 0;

  virtual bool isAuthenticated() const = 0;
  virtual UserProfile localUser() const = 0;
  virtual void Authenticate(Callback<bool> onResult) = 0;
  virtual void SignOut() = 0;

  // Both may throw.
  virtual void ReportScore(const std::string& leaderboardId, int64_t score, Callback<bool> onResult) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent, Callback<bool> onResult) = 0;

  virtual void LoadAchievements(Callback<const std::vector<AchievementProgress>&> onLoaded) = 0;
  virtual void LoadUsers(std::vector<std::string> userIds, Callback<const std::vector<UserProfile>&> onLoaded) = 0;
  virtual void LoadScores(const std::string& leaderboardId,
                          Callback<const std::vector<LeaderboardScore>&> onLoaded) = 0;
  // Answers the page filled in, or null.
  virtual void LoadLeaderboard(Leaderboard page, Callback<const Leaderboard*> onLoaded) = 0;

  // The platform's own screens, which lie over the game until the player closes them.
  virtual void ShowLeaderboardScreen() = 0;
  virtual void ShowAchievementsScreen() = 0;
};

}  // namespace Engine

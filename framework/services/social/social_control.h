#pragma once

#include <map>

#include "engine/services/social/game_services.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// The game's one way to the game-services platform: sign-in, scores, achievements and the platform's own screens.
// Whatever needs a signed-in player answers false or null without one.
class SocialControl : public SingletonMB<SocialControl> {
 public:
  struct UserRank {
    std::string uid;
    std::string name;
    std::shared_ptr<Engine::Texture> image;
    int rank = 0;
    int score = 0;
    bool isFriend = false;
  };

  struct UserRanks {
    std::vector<UserRank> ranks;
    UserRank me;  // rank -1 without a score
    unsigned total = 0;
  };

  struct AchievementInfo {
    float progress = 0;  // percent
    bool completed = false;
  };

  static constexpr std::string_view SOCIAL_ACCESSED = "_SOCIAL_ACCESSED";
  static constexpr std::string_view SOCIAL_LOGGED_IN = "_SOCIAL_LOGGED_IN";
  static constexpr std::string_view SOCIAL_FIRST_LOGIN = "_SOCIAL_FIRST_LOGIN";

  bool isFirstAccess() const;
  bool isLogInSuccessed() const;
  bool isFirstLogin() const;

  // Signed in.
  bool canUse() const { return isInitialized_ && isLoggedIn_; }

  // The platform code of the analytics login event.
  std::string type() const { return canUse() ? "7" : "99"; }
  // The platform's, or else made from the advertising id.
  std::string userId() const;
  std::string userName() const;

  // The handlers show and hide a sign-in screen. They serve one sign-in, and only in the scene that is current now.
  void RegistLoginHandle(Engine::Callback<> onStartLogin, Engine::Callback<bool> onFinishLogin);
  void ClearLoginHandle();

  // Signs in, unless the last attempt failed: a player who has declined is not asked at every launch.
  void Check(Engine::Callback<bool> callback, bool forceRetry);
  void Login(Engine::Callback<bool> callback);
  void Logout(Engine::Callback<bool> callback);

  void SetScore(const std::string& id, int score, Engine::Callback<bool> callback = {});
  // `current` is in percent.
  void SetAchievement(const std::string& id, float current, Engine::Callback<bool> callback = {});
  void LoadAchievements();

  // What these answer with is null on failure, and valid only during the call.
  void LoadProfile(const std::string& uid, Engine::Callback<const Engine::UserProfile*> callback);
  void LoadScores(const std::string& id, int rankFrom, int rankLength, Engine::Callback<const UserRanks*> callback);
  void LoadScores(Engine::Leaderboard leaderboard, Engine::Callback<const UserRanks*> callback);
  void LoadScores(const std::string& id, Engine::Callback<const std::vector<Engine::LeaderboardScore>*> callback);
  void LoadScores(const std::string& id, Engine::Callback<const std::vector<UserRank>*> callback);

  // Each signs in first if it has to, and answers whether the screen opened.
  void ShowLeaderboard(Engine::Callback<bool> callback = {});
  void ShowAchievements(Engine::Callback<bool> callback = {});

 private:
  void Wake() override;

  bool areHandlersCurrent() const;
  void FinishLogin(bool answer, const Engine::Callback<bool>& callback);
  void ShowScreen(void (Engine::GameServices::*show)(), Engine::Callback<bool> callback);
  void CacheProfiles(const std::vector<Engine::LeaderboardScore>& scores, Engine::Callback<> onCached);
  std::vector<UserRank> ToRanks(const std::vector<Engine::LeaderboardScore>& scores) const;

  std::optional<std::string> sceneName_;
  Engine::Callback<> onStartLogin_;
  Engine::Callback<bool> onFinishLogin_;
  bool isInitialized_ = false;
  bool isLoggedIn_ = false;
  std::map<std::string, Engine::UserProfile> userProfiles_;
  std::map<std::string, AchievementInfo> syncedAchievements_;
};

}  // namespace Orvane

/*
 * Holds the sign-in state, the lazily opened records and the switches that decide how calls turn
 * out. Callbacks run through answers, so holding or delaying that object holds or delays them. The
 * public fields may be changed between calls and need no reset to take effect.
 */
#pragma once

#include "engine/core/function_ref.h"
#include "engine/services/late_answers.h"
#include "engine/services/social/game_services.h"
#include "engine/services/social/player_records.h"

namespace Engine {

// The game services of a platform that has none: one local player, whose records lie in the data folder.
class LocalGameServices : public GameServices {
 public:
  // Fail answers false; Throw leaves the call by exception, with no answer posted.
  enum class Reports { Succeed, Fail, Throw };

  // Someone else on every leaderboard.
  struct Rival {
    UserProfile profile;
    // Used for every leaderboard alike, whatever its id.
    int64_t score = 0;
  };

  static constexpr std::string_view kFileName = "game_services.json";

  static LocalGameServices& instance();

  void Activate(bool debugLog) override;

  bool isAuthenticated() const override { return isAuthenticated_; }
  // Signed out, the profile is empty: no id and no name.
  UserProfile localUser() const override { return isAuthenticated_ ? NamedPlayer() : UserProfile(); }
  void Authenticate(Callback<bool> onResult) override;
  // Takes effect at once, with no answer, and leaves the records as they are.
  void SignOut() override { isAuthenticated_ = false; }

  void ReportScore(const std::string& leaderboardId, int64_t score, Callback<bool> onResult) override;
  void ReportProgress(const std::string& achievementId, double percent, Callback<bool> onResult) override;

  void LoadAchievements(Callback<const std::vector<AchievementProgress>&> onLoaded) override;
  void LoadUsers(std::vector<std::string> userIds, Callback<const std::vector<UserProfile>&> onLoaded) override;
  void LoadScores(const std::string& leaderboardId, Callback<const std::vector<LeaderboardScore>&> onLoaded) override;
  void LoadLeaderboard(Leaderboard page, Callback<const Leaderboard*> onLoaded) override;

  void ShowLeaderboardScreen() override;
  void ShowAchievementsScreen() override;

  // How it behaves.
  LateAnswers answers;
  // The id also marks the player's own entry in rankings, so a rival needs a different one.
  UserProfile player{.id = "local-player"};  // without a name it is called what the language calls a player
  std::vector<Rival> rivals;
  bool acceptsSignIn = true;
  Reports reports = Reports::Succeed;
  bool loadsSucceed = true;

  // What it was asked.
  int signInAttempts = 0, reportCount = 0, loadCount = 0;

 private:
  PlayerRecords& records();
  UserProfile NamedPlayer() const;
  void Report(FunctionRef<bool()> record, const Callback<bool>& onResult);
  bool BeginLoad();
  std::vector<LeaderboardScore> Ranking(const std::string& leaderboardId, Leaderboard::UserScope scope);

  template <class Value>
  void Answer(const Callback<const Value&>& callback, Value value) {
    // The value moves into the posted answer and dies with it, so a callback that needs it later
    // must copy it.
    answers.Post(Owner::Process(), std::bind_front(callback, std::move(value)));
  }

  bool isActive_ = false;
  bool isAuthenticated_ = false;
  // Empty until records() first needs the file.
  std::optional<PlayerRecords> records_;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// The local player's scores and achievements, in a file. One that is missing or damaged starts afresh.
class PlayerRecords {
 public:
  struct Score {
    int64_t value = 0;
    int64_t time = 0;  // seconds since 1970, when it was first reported
  };

  static constexpr size_t kScoresKept = 10;

  explicit PlayerRecords(std::string file);

  // By leaderboard id: different values, the highest first.
  const std::map<std::string, std::vector<Score>>& scores() const { return scores_; }
  // By achievement id, in percent.
  const std::map<std::string, double>& achievements() const { return achievements_; }

  // Both are false when the file cannot be written. Progress never falls.
  bool AddScore(const std::string& leaderboardId, Score score);
  bool SetProgress(const std::string& achievementId, double percent);

 private:
  void Read(const std::string& text);
  bool Save();

  std::string file_;
  std::map<std::string, std::vector<Score>> scores_;
  std::map<std::string, double> achievements_;
  bool isDirty_ = false;
};

}  // namespace Engine

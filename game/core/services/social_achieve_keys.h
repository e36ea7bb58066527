#pragma once

#include <array>
#include <string>

#include "engine/core/format.h"
#include "engine/storage/deployment.h"

// The thresholds of the platform's achievements, each paired by position with its id. The ids are issued by the
// platform, and so come from the deployment's settings: "achieveUnlock1" to "achieveUnlock10", and so on.
class SocialAchieveKeys {
 public:
  using Scores = std::array<int, 10>;
  using Keys = std::array<std::string, 10>;

  static constexpr Scores ACHIEVE_UNLOCK_SCORES{5, 8, 10, 15, 20, 25, 30, 35, 40, 45};
  static constexpr Scores ACHIEVE_FIND_SCORES{10, 20, 50, 100, 150, 200, 500, 1000, 5000, 10000};
  static constexpr Scores ACHIEVE_SCORE_SCORES{1000, 2000, 3000, 5000, 10000, 15000, 20000, 30000, 50000, 100000};

  static Keys ACHIEVE_UNLOCK_KEYS() { return ReadKeys("achieveUnlock{0}"); }
  static Keys ACHIEVE_FIND_KEYS() { return ReadKeys("achieveFind{0}"); }
  static Keys ACHIEVE_SCORE_KEYS() { return ReadKeys("achieveScore{0}"); }
  static std::string LEADER_FIND() { return Engine::Deployment::Setting("leaderboardFind"); }
  static std::string LEADER_SCORE() { return Engine::Deployment::Setting("leaderboardScore"); }

 private:
  static Keys ReadKeys(std::string_view nameFormat) {
    Keys keys;
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = Engine::Deployment::Setting(Engine::Format(nameFormat, i + 1));
    return keys;
  }
};

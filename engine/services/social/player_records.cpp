/*
 * Holds the scores and achievements in two maps and mirrors them in one JSON file, read once by
 * the constructor. AddScore and SetProgress change a map, mark it dirty and return what Save
 * returns. The dirty flag falls only after a write that succeeded, so a failed save is tried again
 * at the next report, even one that changes nothing.
 */
#include "engine/services/social/player_records.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerRecords::Score, value, time)

PlayerRecords::PlayerRecords(std::string file) : file_(std::move(file)) {
  if (const std::optional<std::string> text = Files::Read(file_)) Read(*text);
}

void PlayerRecords::Read(const std::string& text) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    json.at("scores").get_to(scores_);
    json.at("achievements").get_to(achievements_);
  } catch (const nlohmann::json::exception&) {
    Log::Warning("{0} is damaged, and will be replaced.", file_);
  }
}

bool PlayerRecords::AddScore(const std::string& leaderboardId, Score score) {
  std::vector<Score>& board = scores_[leaderboardId];
  // The board descends, so the first value not above the new one marks its place. With 90, 70, 50,
  // a new 60 goes in before 50, while a second 70 meets its equal and is dropped, which keeps the
  // earlier time.
  const auto place = std::ranges::find_if(board, [&](const Score& other) { return other.value <= score.value; });
  if (place == board.end() || place->value != score.value) {
    board.insert(place, score);
    board.resize(std::min(board.size(), kScoresKept));
    isDirty_ = true;
  }
  return Save();
}

bool PlayerRecords::SetProgress(const std::string& achievementId, double percent) {
  double& progress = achievements_[achievementId];
  if (percent > progress) {
    progress = std::min(percent, 100.0);
    isDirty_ = true;
  }
  return Save();
}

bool PlayerRecords::Save() {
  if (!isDirty_) return true;
  try {
    const nlohmann::json json{{"scores", scores_}, {"achievements", achievements_}};
    // With the default handler, an id that is not valid UTF-8 would make dump throw a JSON
    // exception, which the catch below does not take.
    Files::Write(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    isDirty_ = false;
  } catch (const std::system_error& error) {
    Log::Warning("The player's records were not saved: {0}", error.what());
  }
  return !isDirty_;
}

}  // namespace Engine

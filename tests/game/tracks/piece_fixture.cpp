/*
 * Prepares a game with an autopilot for the track tests and gathers the pieces of three groups.
 * The ids come from the names of the baked map files, and a run started after UseOnly is laid from
 * the chosen ones.
 */
#include "tests/game/tracks/piece_fixture.h"

#include <algorithm>
#include <filesystem>

#include "app/tumbo.h"
#include "engine/core/format.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"

using namespace Engine;

std::vector<std::string> PieceIds() {
  std::vector<std::string> ids;
  for (const auto& file : std::filesystem::directory_iterator(BakedAssetFolder() + "/data/map")) {
    ids.push_back(file.path().filename());
  }
  // A directory is listed in no particular order, so sorting keeps the ids in the same order
  // everywhere.
  std::ranges::sort(ids);
  return ids;
}

void PieceFixture::SetUp() {
  game.autopilot.emplace();
  for (const int group : {1, 2, 3}) {
    const std::vector<TrackInfo>& pieces = GameData::instance().GetTracks(group);
    ASSERT_GE(pieces.size(), 12u);
    allPieces.insert(allPieces.end(), pieces.begin(), pieces.end());
  }
}

void PieceFixture::UseOnly(const std::set<std::string>& ids) { game.PlayOnly({ids.begin(), ids.end()}); }

void PieceFixture::StartTutorial() {
  // The flag must be set before the run starts, as the mode is checked right after.
  GameData::instance().SetTutorialFlag(1);
  ASSERT_TRUE(game.StartRun());
  ASSERT_EQ(Game::mode, GameMode::Tutorial);
}

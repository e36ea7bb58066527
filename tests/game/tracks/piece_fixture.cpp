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

void PieceFixture::UseOnly(const std::set<std::string>& ids) {
  std::string entries;
  for (const TrackInfo& piece : allPieces) {
    if (ids.contains(piece.id)) entries += Format("|{0},{1},{2}", piece.id, piece.startDirectionIndex, piece.length);
  }
  GameSettings::instance().buildNumber = 1;  // so that the next start keeps the copy of the index
  GameData::instance().InitTracks();
  data.Write("tracks", Format("@1:{0}@2:{0}@3:{0}", entries));
  GameData::instance().InitTracks();
}

void PieceFixture::StartTutorial() {
  GameData::instance().SetTutorialFlag(1);
  ASSERT_TRUE(game.StartRun());
  ASSERT_EQ(Game::mode, GameMode::Tutorial);
}

/*
 * Fills a world with random pieces. For each piece a group is picked by the level's probabilities,
 * and the draw moves to neighbouring groups when that one has nothing usable.
 */
#include "game/core/track/track_info_picker.h"

#include "framework/foundation/collections/list_extension.h"
#include "game/core/data/game_data.h"

using namespace Orvane;

namespace {

const TrackInfo* DrawFromGroup(int group, const TrackInfoPicker::Filter& isUsable) {
  std::vector<const TrackInfo*> candidates;
  for (const TrackInfo& info : GameData::instance().GetTracks(group)) candidates.push_back(&info);
  // Rejected pieces leave only this local list, so the filter sees each candidate at most once in
  // a call. The loop ends when the list is empty.
  while (const TrackInfo* drawn = ListExtension::Choice(candidates)) {
    if (!isUsable || isUsable(*drawn)) return drawn;
    std::erase(candidates, drawn);
  }
  return nullptr;
}

const TrackInfo* DrawNear(int group, const TrackInfoPicker::Filter& isUsable) {
  // Nearest first, and the lower group before the higher: from 3 the order is 3, 2, 1, and from 1
  // it is 1, 2, 3.
  for (const int step : {0, -1, 1, -2, 2}) {
    const int other = group + step;
    if (const TrackInfo* drawn = other >= 1 && other <= 3 ? DrawFromGroup(other, isUsable) : nullptr) return drawn;
  }
  return nullptr;
}

}  // namespace

std::vector<TrackInfo> TrackInfoPicker::GetTrackInfos(int level, int worldLength, const Filter& isUsable) {
  const GameSettings::LevelProb row = GameSettings::instance().GetLevelProb(level);
  std::vector<TrackInfo> infos;
  int length = 0;
  do {
    const TrackInfo* drawn = DrawNear(GetGroupId(row), isUsable);
    if (!drawn) break;
    infos.push_back(*drawn);
    // Neighbours share a column, so a piece of 41 cells adds 40. Every indexed length is at least
    // 2, so the sum grows with each draw and the loop ends.
    length += drawn->length - 1;
  } while (length < worldLength);
  ListExtension::Shuffle(infos);
  return infos;
}

std::vector<TrackInfo> TrackInfoPicker::GetTutorialTrackInfos() {
  const std::optional<TrackInfo>& info = GameData::instance().tutorialInfo;
  return info ? std::vector{*info} : std::vector<TrackInfo>();
}

int TrackInfoPicker::GetGroupId(const GameSettings::LevelProb& levelProb) {
  return PickOneOfThree(levelProb.prob1, levelProb.prob2);
}

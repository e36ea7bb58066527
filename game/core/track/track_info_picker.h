#pragma once

#include <functional>
#include <vector>

#include "game/core/game_settings.h"
#include "game/core/track/track_info.h"

// Draws the pieces of a world from the track index.
class TrackInfoPicker {
 public:
  using Filter = std::function<bool(const TrackInfo&)>;

  // Pieces in random order, until they fill `worldLength`. The filter is asked only about pieces that are drawn. A
  // group with nothing that passes it gives way to the nearest that has; the list is empty when none has.
  static std::vector<TrackInfo> GetTrackInfos(int level, int worldLength, const Filter& isUsable = {});

  // The tutorial's entry, if there is one.
  static std::vector<TrackInfo> GetTutorialTrackInfos();

  static int GetGroupId(const GameSettings::LevelProb& levelProb);
};

#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One entry of the track index: "id,startDirectionIndex,length[,name]".
struct TrackInfo {
  TrackInfo() = default;

  // Throws Engine::DataError on an entry that no piece could be built from.
  TrackInfo(int level, std::span<const std::string_view> fields);

  int level = 0;  // the difficulty group; 0 for the tutorial
  std::string id;
  std::string name;
  int startDirectionIndex = 0;
  int length = 0;  // in cells along both -X and +Z
};

using TrackIndex = std::map<int, std::vector<TrackInfo>>;

// Reads "@group:remark|entry|entry@group...". Both log what is malformed, with its place, and pass over it.
TrackIndex ParseTrackIndex(std::string_view text);
std::optional<TrackInfo> ParseTutorialInfo(std::string_view text);

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/track/map_object_info.h"

// The records of a piece file, "@record@record...", markers included, each checked as the first world would place it.
// What is malformed is logged with its place and left out; a piece without exactly two markers has no records.
std::vector<std::string> ParseTrackPiece(std::string_view text, std::string_view path);

// The piece files that one run has used or may use. Each is read and checked once; what is malformed is logged with its
// place and left out.
class TrackLibrary {
 public:
  // False for a piece that is missing, or lacks its start and end markers.
  bool IsUsable(const std::string& id) { return !GetTrackData(id).empty(); }

  // The piece's records in file order, markers included, dressed in a world's kit and moved by `offset`.
  std::vector<MapObjectInfo> Place(const std::string& id, int worldId, const Engine::Vector3& offset);

 private:
  using Records = std::vector<std::string>;

  const Records& GetTrackData(const std::string& id);

  std::map<std::string, Records> trackInfoCache;
};

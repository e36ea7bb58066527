#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/track/map_object_info.h"

// The records of a piece file, "@record@record...", markers included, each checked as the first world would place it.
// What is malformed is logged with its place and left out; a piece without exactly two markers has no records.
std::vector<std::string> ParseTrackPiece(std::string_view text, std::string_view path);

// The piece files that the runs of this process use. Each is read and checked once; what is malformed is logged with
// its place and left out. The copies in the data folder change only when the start-up drops them, before any piece is
// read, so what was read stays true for every later run.
class TrackLibrary {
 public:
  // False for a piece that is missing, or lacks its start and end markers.
  bool IsUsable(const std::string& id) { return !GetTrackData(id).empty(); }

  // The piece's records in file order, markers included, dressed in a world's kit and moved by `offset`.
  std::vector<MapObjectInfo> Place(const std::string& id, int worldId, const Engine::Vector3& offset);

  // Reads the piece at `index` of those that the track index names, the tutorial's first, so that no run has to; false
  // past the last. Each takes a good part of a frame the first time.
  static bool ReadAhead(size_t index);

  // The templates that the pieces read so far name, in any world's kit.
  static std::set<std::string> TemplatesOfReadPieces();

  // For when the copies have been dropped.
  static void ForgetAll();

 private:
  using Records = std::vector<std::string>;

  static const Records& GetTrackData(const std::string& id);
};

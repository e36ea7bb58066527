/*
 * Reads piece files and keeps them in two caches that all runs share. GetTrackData stores the
 * checked text of a piece under its id, and Place builds from that text the records of one world,
 * unshifted, in the second cache. Callers get shifted copies. The second cache derives from the
 * first, so the two must be emptied together.
 */
#include "game/core/track/track_library.h"

#include <algorithm>

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "framework/state/files/streaming_asset_util.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/track/track_info_picker.h"

using namespace Engine;

namespace {

// By piece id.
std::map<std::string, std::vector<std::string>>& TrackInfoCache() {
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static auto* cache = new std::map<std::string, std::vector<std::string>>;
  return *cache;
}

// By piece id and world. Reading the records' numbers takes longer than the rest of laying a piece, so it is done once
// for each kit.
std::map<std::pair<std::string, int>, std::vector<MapObjectInfo>>& PlacedCache() {
  static auto* cache = new std::map<std::pair<std::string, int>, std::vector<MapObjectInfo>>;
  return *cache;
}

std::string PathOf(const std::string& id) {
  if (id == Constants::TUTORIAL_TRACK_ID) return Constants::TUTORIAL_TRACK_FILEPATH;
  return Format("{0}/{1}", Constants::TRACK_ROOTPATH, id);
}

// A pick-up's extra is its chance of appearing, which the window reads long after this.
void CheckChance(const MapObjectInfo& info) {
  // A coin needs two numbers and an item one, so "0.5" suits an item but not a coin. An empty
  // extra passes, and other types are not checked.
  const size_t count = info.type == MapObjectType::Coin ? 2 : info.type == MapObjectType::Item ? 1 : 0;
  if (count == 0 || info.extra.empty()) return;
  const std::vector<std::string_view> parts = Split(info.extra, ",");
  const auto isNumber = [](std::string_view part) { return ParseFloat(part).has_value(); };
  if (parts.size() != count || !std::ranges::all_of(parts, isNumber)) {
    throw DataError(Format("\"{0}\" is not the chance of a pick-up", info.extra));
  }
}

}  // namespace

std::vector<std::string> ParseTrackPiece(std::string_view text, std::string_view path) {
  const std::vector<std::string_view> chunks = Split(text, "@");
  std::vector<std::string> records;
  int markers = 0;
  for (size_t i = 1; i < chunks.size(); ++i) {
    try {
      // Created only as a check, with the first world standing for all. The text is what is kept,
      // since each world needs its own template names.
      const MapObjectInfo info = MapObjectInfo::Create(1, {}, Split(chunks[i], "|"));
      CheckChance(info);
      // Counted after both checks, so a malformed marker does not count and can cost the piece all
      // its records.
      markers += info.type == MapObjectType::Gizmo;
      records.emplace_back(chunks[i]);
    } catch (const DataError& error) {
      Log::Error("{0}, record {1}: {2}", path, i, error.what());
    }
  }
  // TrackPiece looks up its start and end markers without testing for their absence, so no other
  // count may get through.
  if (markers == 2) return records;
  Log::Error("{0}: {1}", path, text.empty() ? "the piece is missing or empty" : "a piece needs exactly two markers");
  return {};
}

std::vector<MapObjectInfo> TrackLibrary::Place(const std::string& id, int worldId, const Vector3& offset) {
  const auto [entry, isNew] = PlacedCache().try_emplace({id, worldId});
  if (isNew) {
    for (const std::string& record : GetTrackData(id))
      entry->second.push_back(MapObjectInfo::Create(worldId, {}, Split(record, "|")));
  }
  // The offset goes onto a copy. Added to the cached records, it would pile up each time the piece
  // is laid again.
  std::vector<MapObjectInfo> infos = entry->second;
  for (MapObjectInfo& info : infos) info.pos += offset;
  return infos;
}

bool TrackLibrary::ReadAhead(size_t index) {
  // Built anew on each call, so `index` keeps its meaning only while the track index stays the
  // same.
  std::vector<std::string> ids;
  for (const TrackInfo& tutorial : TrackInfoPicker::GetTutorialTrackInfos()) ids.push_back(tutorial.id);
  for (int group = 1; group <= 3; ++group) {
    for (const TrackInfo& info : GameData::instance().GetTracks(group)) ids.push_back(info.id);
  }
  if (index >= ids.size()) return false;
  GetTrackData(ids[index]);
  return true;
}

std::set<std::string> TrackLibrary::TemplatesOfReadPieces() {
  // A record's template follows from its type and code alone, and most records share them.
  std::set<std::string_view> kinds;
  for (const auto& [id, records] : TrackInfoCache()) {
    for (const std::string& record : records) {
      const std::string_view view = record;
      // Cuts at the second bar: "a|b|c|d" gives "a|b". The views point into the cached strings, so
      // the cache must not change before the loop below is done.
      kinds.insert(view.substr(0, view.find('|', view.find('|') + 1)));
    }
  }
  std::set<std::string> names;
  for (const std::string_view kind : kinds) {
    // Create wants a position and a rotation too; zeros serve, as only the template name is used.
    const std::string placed = std::string(kind) + "|0|0";
    for (int worldId = 1; worldId <= 4; ++worldId)
      names.insert(MapObjectInfo::Create(worldId, {}, Split(placed, "|")).templateName);
  }
  return names;
}

void TrackLibrary::ForgetAll() {
  TrackInfoCache().clear();
  PlacedCache().clear();
}

const TrackLibrary::Records& TrackLibrary::GetTrackData(const std::string& id) {
  // A piece that fails keeps its empty entry, so its file is not read or its faults logged again
  // until ForgetAll. The reference returned survives later insertions, as map nodes do not move,
  // but not ForgetAll.
  const auto [entry, isNew] = TrackInfoCache().try_emplace(id);
  if (isNew) {
    const std::string path = PathOf(id);
    entry->second = ParseTrackPiece(GameData::ReadTrackFile(path).value_or(""), path);
  }
  return entry->second;
}

#include "game/core/track/track_library.h"

#include <algorithm>

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "framework/state/files/streaming_asset_util.h"
#include "game/core/constants.h"

using namespace Engine;

namespace {

std::string PathOf(const std::string& id) {
  if (id == Constants::TUTORIAL_TRACK_ID) return Constants::TUTORIAL_TRACK_FILEPATH;
  return Format("{0}/{1}", Constants::TRACK_ROOTPATH, id);
}

// A pick-up's extra is its chance of appearing, which the window reads long after this.
void CheckChance(const MapObjectInfo& info) {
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
      const MapObjectInfo info = MapObjectInfo::Create(1, {}, Split(chunks[i], "|"));
      CheckChance(info);
      markers += info.type == MapObjectType::Gizmo;
      records.emplace_back(chunks[i]);
    } catch (const DataError& error) {
      Log::Error("{0}, record {1}: {2}", path, i, error.what());
    }
  }
  if (markers == 2) return records;
  Log::Error("{0}: {1}", path, text.empty() ? "the piece is missing or empty" : "a piece needs exactly two markers");
  return {};
}

std::vector<MapObjectInfo> TrackLibrary::Place(const std::string& id, int worldId, const Vector3& offset) {
  const Records& records = GetTrackData(id);
  std::vector<MapObjectInfo> infos;
  infos.reserve(records.size());
  for (const std::string& record : records) infos.push_back(MapObjectInfo::Create(worldId, offset, Split(record, "|")));
  return infos;
}

const TrackLibrary::Records& TrackLibrary::GetTrackData(const std::string& id) {
  const auto [entry, isNew] = trackInfoCache.try_emplace(id);
  if (isNew) {
    const std::string path = PathOf(id);
    entry->second = ParseTrackPiece(Orvane::StreamingAssetUtil::ReadText(path, false).value_or(""), path);
  }
  return entry->second;
}

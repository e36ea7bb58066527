#include "game/core/track/track_piece.h"

#include <algorithm>

using namespace Engine;

namespace {

bool IsMarker(const MapObjectInfo& info) { return info.type == MapObjectType::Gizmo; }

auto LiesAt(const Vector3& pos) {
  return [pos](const MapObjectInfo& info) { return Near(info.pos, pos); };
}

MapObjectInfo TurnAt(const MapObjectInfo& marker) {
  return {MapObjectType::Turn, MapObjectInfo::GetCommonTemplateName("P_Sign_Turn"), marker.pos, marker.rot};
}

MapObjectInfo JumpAt(const MapObjectInfo& marker) {
  return {MapObjectType::Jump, MapObjectInfo::GetCommonTemplateName("P_Sign_Jump"), marker.pos, marker.rot};
}

}  // namespace

TrackPiece::TrackPiece(std::vector<MapObjectInfo> records, int worldId)
    : objectInfos(std::move(records)), worldId(worldId) {
  startGizmo = *std::find_if(objectInfos.begin(), objectInfos.end(), IsMarker);
  endGizmo = *std::find_if(objectInfos.rbegin(), objectInfos.rend(), IsMarker);
  std::erase_if(objectInfos, IsMarker);
}

void TrackPiece::AddOriginRoad(const Vector3& origin) {
  if (CountAt(origin) == 0) Prepend(RoadAt({.pos = origin}));
}

void TrackPiece::JoinTo(const TrackPiece& previous) {
  if (!Near(startGizmo.rot, previous.endGizmo.rot)) Prepend(TurnAt(startGizmo));

  // A side brings a bare cube when exactly one of its records lies on the seam.
  const bool isBareBefore = previous.CountAt(startGizmo.pos) == 1;
  const bool isBareHere = CountAt(startGizmo.pos) == 1;
  if (isBareBefore && isBareHere) {
    // With a turn sign as the one record here, the cube before carries it: nothing is doubled.
    const auto doubled = std::ranges::find_if(objectInfos, LiesAt(startGizmo.pos));
    if (doubled->type != MapObjectType::Turn) objectInfos.erase(doubled);
  } else if (!isBareBefore && !isBareHere) {
    Prepend(RoadAt(startGizmo));
  }
}

void TrackPiece::AddWorldEnd(const TrackPiece& previous) {
  if (!previous.objectInfos.empty() && previous.CountAt(endGizmo.pos) != 1) objectInfos.push_back(RoadAt(endGizmo));
  objectInfos.push_back(JumpAt(endGizmo));
}

MapObjectInfo TrackPiece::FindFirstSign(const Vector3& offset) const {
  const auto first = std::ranges::find_if(objectInfos, [&](const MapObjectInfo& info) {
    return (info.type == MapObjectType::Turn || info.type == MapObjectType::Road) && Near(info.pos, offset);
  });
  return first != objectInfos.end() && first->type == MapObjectType::Turn ? *first : TurnAt(startGizmo);
}

int TrackPiece::CountAt(const Vector3& pos) const { return std::ranges::count_if(objectInfos, LiesAt(pos)); }

MapObjectInfo TrackPiece::RoadAt(const MapObjectInfo& marker) const {
  return {MapObjectType::Road, MapObjectInfo::GetTemplateName(worldId, "!4:1"), marker.pos, marker.rot};
}

void TrackPiece::Prepend(MapObjectInfo info) { objectInfos.insert(objectInfos.begin(), std::move(info)); }

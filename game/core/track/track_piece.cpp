/*
 * Holds the records of one piece and mends its ends. The constructor takes out the two markers,
 * and the repairs use their places and rotations to add missing cubes and signs. The order of the
 * records matters, since the builder lays them from front to back: repairs at the start go to the
 * front and those at the end to the back. FindFirstSign searches the result, so it is called after
 * the repairs.
 */
#include "game/core/track/track_piece.h"

#include <algorithm>

using namespace Engine;

namespace {

bool IsMarker(const MapObjectInfo& info) { return info.type == MapObjectType::Gizmo; }

// Captures the position by value, since the predicate outlives this call.
auto LiesAt(const Vector3& pos) {
  return [pos](const MapObjectInfo& info) { return Near(info.pos, pos); };
}

// No checkpoint: a continue returns only to those that a piece names.
MapObjectInfo TurnAt(const MapObjectInfo& marker) {
  return {MapObjectType::Turn, MapObjectInfo::GetCommonTemplateName("P_Sign_Turn"), marker.pos, marker.rot, "0"};
}

MapObjectInfo JumpAt(const MapObjectInfo& marker) {
  return {MapObjectType::Jump, MapObjectInfo::GetCommonTemplateName("P_Sign_Jump"), marker.pos, marker.rot};
}

}  // namespace

TrackPiece::TrackPiece(std::vector<MapObjectInfo> records, int worldId)
    : objectInfos(std::move(records)), worldId(worldId) {
  // The first marker in file order is the start and the last is the end. Both are copied before
  // the erasure below removes them.
  startGizmo = *std::find_if(objectInfos.begin(), objectInfos.end(), IsMarker);
  endGizmo = *std::find_if(objectInfos.rbegin(), objectInfos.rend(), IsMarker);
  std::erase_if(objectInfos, IsMarker);
}

void TrackPiece::AddOriginRoad(const Vector3& origin) {
  if (CountAt(origin) == 0) Prepend(RoadAt(origin));
}

void TrackPiece::JoinTo(const TrackPiece& previous) {
  // Taken from the previous piece after its own repairs, so cubes added there count too.
  const CubeFaces::Places before = previous.CubePlaces();
  const auto isDoubled = [&](const MapObjectInfo& info) {
    return CubeFaces::IsCube(info) && before.contains(info.pos);
  };
  // Only cubes are dropped; coins or signs in a shared cell stay.
  std::erase_if(objectInfos, isDoubled);
  // Asked after the erasure, so it sees the cubes that are really left. If neither piece has one
  // here, the new cube also gets the previous piece's places, to leave out the faces that those
  // cover.
  if (!before.contains(startGizmo.pos) && !CubePlaces().contains(startGizmo.pos)) {
    Prepend(RoadAt(startGizmo.pos, before));
  }
  // Signs come before the cubes under them.
  if (!Near(startGizmo.rot, previous.endGizmo.rot)) Prepend(TurnAt(startGizmo));
}

void TrackPiece::AddWorldEnd() {
  if (!CubePlaces().contains(endGizmo.pos)) objectInfos.push_back(RoadAt(endGizmo.pos));
  objectInfos.push_back(JumpAt(endGizmo));
}

MapObjectInfo TrackPiece::FindFirstSign(const Vector3& offset) const {
  // The first sign or road at the offset decides. A sign ahead of its cube is taken; if the road
  // comes first, the checkpoint is made from the start marker instead.
  const auto first = std::ranges::find_if(objectInfos, [&](const MapObjectInfo& info) {
    return (info.type == MapObjectType::Turn || info.type == MapObjectType::Road) && Near(info.pos, offset);
  });
  return first != objectInfos.end() && first->type == MapObjectType::Turn ? *first : TurnAt(startGizmo);
}

int TrackPiece::CountAt(const Vector3& pos) const { return std::ranges::count_if(objectInfos, LiesAt(pos)); }

// Collected anew on each call, because the repairs change the records between calls.
CubeFaces::Places TrackPiece::CubePlaces() const {
  CubeFaces::Places places;
  CubeFaces::AddPlaces(objectInfos, places);
  return places;
}

// Unturned, since its faces are named by the track's axes.
MapObjectInfo TrackPiece::RoadAt(const Vector3& pos, CubeFaces::Places around) const {
  // `around` is the function's own copy, so adding this piece's cubes leaves the caller's set as
  // it was.
  CubeFaces::AddPlaces(objectInfos, around);
  return {
      MapObjectType::Road, MapObjectInfo::GetTemplateName(worldId, "!4:1"), pos, {}, CubeFaces::Uncovered(pos, around)};
}

void TrackPiece::Prepend(MapObjectInfo info) { objectInfos.insert(objectInfos.begin(), std::move(info)); }

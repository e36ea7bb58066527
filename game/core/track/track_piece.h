#pragma once

#include <vector>

#include "game/core/track/map_object_info.h"

// One piece as it is laid in a run: its records, and the repairs that join it to what lies before and after.
class TrackPiece {
 public:
  TrackPiece() = default;

  // `records` lie in track space and hold exactly two markers, which are taken out.
  TrackPiece(std::vector<MapObjectInfo> records, int worldId);

  // Makes sure that there is something to stand on where a world starts.
  void AddOriginRoad(const Engine::Vector3& origin);

  // Adds a turn sign where the direction changes and a cube where the road would break; drops a doubled cube.
  void JoinTo(const TrackPiece& previous);

  // Closes a world with the sign of the super jump.
  void AddWorldEnd(const TrackPiece& previous);

  // The checkpoint at the piece's start: its own turn sign at `offset`, or one made from the start marker.
  MapObjectInfo FindFirstSign(const Engine::Vector3& offset) const;

  std::vector<MapObjectInfo> objectInfos;

 private:
  int CountAt(const Engine::Vector3& pos) const;
  MapObjectInfo RoadAt(const MapObjectInfo& marker) const;
  void Prepend(MapObjectInfo info);

  MapObjectInfo startGizmo;
  MapObjectInfo endGizmo;
  int worldId = 1;
};

#pragma once

#include <vector>

#include "game/core/track/cube_faces.h"
#include "game/core/track/map_object_info.h"

// One piece as it is laid in a run: its records, and the repairs that join it to what lies before and after. What the
// repairs add is complete, as a pooled copy takes its whole state from its record: a turn sign that is no checkpoint,
// and an unturned road cube that shows the faces that no neighbour covers.
class TrackPiece {
 public:
  TrackPiece() = default;

  // `records` lie in track space and hold exactly two markers, which are taken out.
  TrackPiece(std::vector<MapObjectInfo> records, int worldId);

  // Makes sure that there is something to stand on where a world starts.
  void AddOriginRoad(const Engine::Vector3& origin);

  // Adds a turn sign where the direction changes and a cube where the road would break. Both pieces may bring cubes to
  // the cells that they share, the seam's column among them: only the previous piece's stay, as it may have been laid.
  void JoinTo(const TrackPiece& previous);

  // Closes a world with the sign of the super jump, and a cube under it when the piece brings none.
  void AddWorldEnd();

  // The checkpoint at the piece's start: its own turn sign at `offset`, or one made from the start marker.
  MapObjectInfo FindFirstSign(const Engine::Vector3& offset) const;

  std::vector<MapObjectInfo> objectInfos;

 private:
  int CountAt(const Engine::Vector3& pos) const;
  CubeFaces::Places CubePlaces() const;
  // `around` holds the cubes of other pieces that may lie against it.
  MapObjectInfo RoadAt(const Engine::Vector3& pos, CubeFaces::Places around = {}) const;
  void Prepend(MapObjectInfo info);

  MapObjectInfo startGizmo;
  MapObjectInfo endGizmo;
  int worldId = 1;
};

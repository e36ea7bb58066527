#pragma once

#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace Orvane::Waypoints {

// Waypoints joined by straight lines, or by Bezier curves with mirrored handles. For each mover it remembers the points
// that stand for the waypoints, and the part between two of them that the mover is on.
class Path : public Engine::Behaviour {
 public:
  using Vector3 = Engine::Vector3;
  using Mover = Engine::Ref<Engine::Behaviour>;

  static void Describe(Engine::Fields<Path>& fields);

  int waypointsCount() const { return static_cast<int>(waypoints.size()); }

  // 0 for one that is not on the path.
  int GetIndex(Engine::Ref<Engine::Transform> waypoint) const;

  bool HasDelay(int index) const;
  float GetDelay(int index) const;

  // In world space. The first handle leads on to the next waypoint, and the second is its mirror image.
  Vector3 GetHandle1(int index) const;
  Vector3 GetHandle2(int index) const;
  void SetHandle1(int index, const Vector3& position);

  // Carried along to the point that the mover has captured.
  Vector3 GetHandle1(Mover mover, int index) const;
  Vector3 GetHandle2(Mover mover, int index) const;

  Vector3 CapturePosition(Mover mover, int index);
  void StartNextPart(Mover mover, int fromIndex, int toIndex, bool isForward);
  float GetLength(Mover mover, int fromIndex, int toIndex, bool isForward) const;

  // At that fraction of the mover's part. Throws std::out_of_range past the end of a curved one.
  Vector3 GetPoint(Mover mover, float time) const;

  // The whole path, for drawing.
  std::vector<Vector3> GetPoints() const;

  std::vector<Engine::Ref<Engine::Transform>> waypoints;
  std::vector<Vector3> bezierPoints;  // each waypoint's first handle, in its own space; zero where missing
  bool isCurved = false;
  int linesCount = 25;  // for each curved part
  Engine::Color color;
  bool isClosed = false;

 private:
  Vector3 PositionOf(int index) const { return waypoints.at(index)->position(); }
  Vector3 Captured(Mover mover, int index) const;
  std::vector<Vector3> GetPart(Mover mover, int fromIndex, int toIndex, bool isForward) const;

  std::unordered_map<Mover, std::vector<Vector3>> moversParts_;
  std::unordered_map<Mover, std::unordered_map<int, Vector3>> capturedPositions_;
};

}  // namespace Orvane::Waypoints

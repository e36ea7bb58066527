#pragma once

#include "engine/core/fields.h"

namespace Orvane::Waypoints {

// A path's description for authoring tools to draw. Nothing reads it at run time.
struct PathData {
  static void Describe(Engine::Fields<PathData>& fields) {
    fields.Add("waypoints", &PathData::waypoints)
        .Add("delayPoints", &PathData::delayPoints)
        .Add("randomPoints", &PathData::randomPoints)
        .Add("bezierPoints", &PathData::bezierPoints)
        .Add("drawPoints", &PathData::drawPoints)
        .Add("isClosed", &PathData::isClosed)
        .Add("isCurved", &PathData::isCurved)
        .Add("linesCount", &PathData::linesCount)
        .Add("color", &PathData::color);
  }

  std::vector<Engine::Vector3> waypoints;
  std::vector<float> delayPoints;             // each waypoint's delay
  std::vector<Engine::Vector3> randomPoints;  // each waypoint's two radii and rotation
  std::vector<Engine::Vector3> bezierPoints;
  std::vector<Engine::Vector3> drawPoints;
  bool isClosed = false;
  bool isCurved = false;
  int linesCount = 25;
  Engine::Color color;
};

}  // namespace Orvane::Waypoints

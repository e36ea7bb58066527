#include "framework/ui/waypoints/path_renderers.h"

#include "engine/render/line_renderer.h"
#include "framework/ui/waypoints/path.h"
#include "framework/ui/waypoints/random_waypoint.h"

namespace Orvane::Waypoints {

using namespace Engine;

namespace {

constexpr int kSortingOrder = 10;

void Draw(LineRenderer& line, std::vector<Vector3> points) {
  line.sortingOrder = kSortingOrder;
  line.positions = std::move(points);
}

}  // namespace

void PathRenderer::Wake() { Draw(*GetComponent<LineRenderer>(), GetComponent<Path>()->GetPoints()); }

void RandomWaypointRenderer::Wake() {
  Draw(*GetComponent<LineRenderer>(), GetComponent<RandomWaypoint>()->GetEllipsePoints());
}

}  // namespace Orvane::Waypoints

/*
 * Tests movement along waypoint paths by comparing positions after a known time with distances
 * worked out by hand. MakePath builds the path, Go spawns a mover and starts it, and IsAfter runs
 * frames and checks where the mover is; at speed 1, seconds equal units travelled. Further tests
 * cover degenerate paths, facing, physics bodies, curves, and the drawing of paths and random
 * areas.
 */
#include "framework/ui/waypoints/waypoints_mover.h"

#include "engine/physics/body_2d.h"
#include "engine/render/line_renderer.h"
#include "framework/ui/registration.h"
#include "framework/ui/waypoints/delay_waypoint.h"
#include "framework/ui/waypoints/random_waypoint.h"
#include "tests/support/engine_test.h"

namespace Orvane::Waypoints {
namespace {

using namespace Engine;

class WaypointsMoverTest : public EngineTest {
 protected:
  WaypointsMoverTest() { RegisterUiClasses(); }

  void MakePath(std::initializer_list<Vector2> points) {
    path = SceneObject::Create("Path").AddComponent<Path>();
    for (const Vector2& point : points) {
      path->waypoints.emplace_back(SceneObject::Create("Waypoint").transform())->setPosition({point, 0});
    }
  }

  // Sets the loop type and the listener before starting, so that even a path that ends at once is
  // handled and counted. The components may name another kind of WaypointsMover, such as
  // Rigidbody2DMover.
  void Go(LoopType loopType, const std::string& components = R"("WaypointsMover": {"speed": 1})") {
    mover = Spawn(R"({"components": {)" + components + "}}").GetComponent<WaypointsMover>();
    mover->loopType = loopType;
    mover->onFinished.Add(mover, [this](WaypointsMover&) { ++finishes; });
    mover->Go(path);
  }

  // Time runs on from the previous call, so successive checks add up. A frame is 1/60 second.
  testing::AssertionResult IsAfter(double seconds, Vector2 expected, float within = 0.002f) {
    Step(RoundToInt(seconds * 60));
    const Vector2 position = mover->transform().position();
    return testing::AssertionResult(glm::distance(position, expected) < within) << position.x << ", " << position.y;
  }

  Ref<Path> path;
  Ref<WaypointsMover> mover;
  int finishes = 0;
};

TEST_F(WaypointsMoverTest, TheLoopTypeDecidesWhatHappensAtTheEnd) {
  const std::tuple<LoopType, bool, Vector2, int> cases[] = {
      {LoopType::Once, false, {0, 1}, 1},         {LoopType::Once, true, {0, 0}, 1},
      {LoopType::Loop, false, {1, 0.25f}, 0},     {LoopType::Loop, true, {0.25f, 0}, 0},
      {LoopType::PingPong, false, {1, 0.75f}, 0}, {LoopType::PingPong, true, {0, 0.25f}, 0}};
  for (const auto& [loopType, isClosed, position, finished] : cases) {
    MakePath({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    path->isClosed = isClosed;
    Go(loopType);
    EXPECT_TRUE(IsAfter(4.25, position)) << EnumName(loopType) << isClosed;
    // Reads the count and clears it for the next case.
    EXPECT_EQ(std::exchange(finishes, 0), finished);
  }
}

TEST_F(WaypointsMoverTest, PausesSpeedChangesAndDelaysKeepItsPlace) {
  MakePath({{0, 0}, {4, 0}, {4, 9}});
  path->waypoints[1]->sceneObject().AddComponent<DelayWaypoint>().duration = 1;
  Go(LoopType::Once);
  EXPECT_TRUE(IsAfter(1, {1, 0}));
  mover->Pause();
  Step(90);
  // A new speed during a pause must not set the mover going; it takes effect at Resume, where 0.5
  // seconds cover 1 unit.
  mover->setSpeed(2);
  EXPECT_TRUE(IsAfter(1.5, {1, 0}));
  mover->Resume();
  EXPECT_TRUE(IsAfter(0.5, {2, 0}));
  mover->setSpeed(0);
  EXPECT_TRUE(IsAfter(1, {2, 0}));
  mover->setSpeed(4);
  // Two units at speed 4 take 0.5 seconds, and the delay then holds the mover until 1.5. The next
  // check is at 2.0, after another 0.5 seconds of movement, so 2 units up.
  EXPECT_TRUE(IsAfter(1.4, {4, 0}));
  EXPECT_TRUE(IsAfter(0.6, {4, 2}, 0.1f));
}

TEST_F(WaypointsMoverTest, PathsWithoutLengthNeverHangOrLoseThePosition) {
  for (const auto& points : {std::initializer_list<Vector2>{{2, 3}}, {{2, 3}, {2, 3}, {2, 3}}}) {
    for (const LoopType loopType : {LoopType::Once, LoopType::Loop, LoopType::PingPong}) {
      // The bits of the variant stand for closed, curved and moving: 4 gives speed 4, and without
      // that bit the speed is 0.
      for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
        MakePath(points);
        path->isClosed = variant & 1;
        path->isCurved = variant & 2;
        path->linesCount = -1;
        Go(loopType, Format(R"("WaypointsMover": {{"speed": {0}, "alignToDirection": true}})", variant & 4));
        // A direction of zero length could turn the position into NaN. That would fail here too,
        // since a comparison with NaN is false.
        EXPECT_TRUE(IsAfter(0.05, {2, 3}));
        mover->sceneObject().Destroy();
      }
    }
  }
}

TEST_F(WaypointsMoverTest, ItFacesAndFlipsTheWayItGoes) {
  MakePath({{0, 0}, {-1, -1}});
  Go(LoopType::PingPong,
     R"("WaypointsMover": {"speed": 1, "alignToDirection": true, "rotationOffset": 10, "useFlipX": true,
                           "useFlipY": true})");
  // The way to (-1, -1) points at 225 degrees, and the offset of 10 makes 235. It holds right
  // after Go, before any frame.
  EXPECT_NEAR(mover->transform().eulerAngles().z, 235, 0.1);
  Step(30);
  EXPECT_EQ(mover->transform().localScale(), Vector3(-1, -1, 1));
  // The path is about 1.41 long, so after 2 seconds in all the mover is on its way back, at 45 +
  // 10 = 55 degrees and with both flips undone.
  Step(90);
  EXPECT_NEAR(mover->transform().eulerAngles().z, 55, 0.1);
  EXPECT_EQ(mover->transform().localScale(), Vector3(1));
}

TEST_F(WaypointsMoverTest, ABodyFollowsByVelocityAndComesToRestOnTheLastWaypoint) {
  // The last leg of 1.01 is no whole number of steps of 1/60, so a body that moved by full steps
  // alone would miss the end by more than the default tolerance.
  MakePath({{0, 0}, {1, 0}, {1, 1.01f}});
  Go(LoopType::Once, R"("Body2D": {}, "Rigidbody2DMover": {"speed": 1, "alignToDirection": true})");
  EXPECT_TRUE(IsAfter(1.8, {1, 0.8f}, 0.03f));
  EXPECT_NEAR(mover->GetComponent<Body2D>()->velocity.y, 1, 0.01);
  EXPECT_NEAR(mover->transform().eulerAngles().z, 90, 1);
  EXPECT_TRUE(IsAfter(1, {1, 1.01f}));
}

TEST_F(WaypointsMoverTest, ACurvedPathIsDrawnWholeAndWalkedAtASteadySpeed) {
  // The four handles bend the arcs into a circle of radius 1, to within the 1e-3 checked below.
  path = Spawn(R"({"components": {"LineRenderer": {}, "PathRenderer": {}, "Path": {"isCurved": true, "isClosed": true,
      "waypoints": ["E", "N", "W", "S"], "bezierPoints": [[0, 0.552, 0], [-0.552, 0, 0], [0, -0.552, 0], [0.552, 0, 0]]}},
    "children": [{"name": "E", "position": [1, 0, 0]}, {"name": "N", "position": [0, 1, 0]},
                 {"name": "W", "position": [-1, 0, 0]}, {"name": "S", "position": [0, -1, 0]}]})")
             .GetComponent<Path>();
  const std::vector<Vector3>& drawn = path->GetComponent<LineRenderer>()->positions;
  EXPECT_EQ(drawn.size(), 101u);
  for (const Vector3& point : drawn) EXPECT_NEAR(glm::length(point), 1, 1e-3);

  Go(LoopType::PingPong);
  // On a unit circle the distance travelled equals the angle, so 2 seconds lead to angle 2. After
  // 7 seconds the mover has turned at 2 pi and come back by 7 - 2 pi, which mirrors angle 7 and
  // gives (cos 7, -sin 7).
  EXPECT_TRUE(IsAfter(2, {std::cos(2), std::sin(2)}, 0.01f));
  EXPECT_TRUE(IsAfter(5, {std::cos(7), -std::sin(7)}, 0.01f));
  // Places on a path run from 0 to 1; anything beyond is refused rather than clamped.
  EXPECT_THROW(path->GetPoint(mover, 1.1f), std::out_of_range);
}

TEST_F(WaypointsMoverTest, ARandomWaypointFillsItsTurnedEllipseAndIsDrawnAsItsOutline) {
  const auto area = Spawn(R"({"position": [5, 0, 0], "components": {"LineRenderer": {}, "RandomWaypointRenderer": {},
    "RandomWaypoint": {"radiusX": 4, "radiusY": 1, "rotation": 90}}})")
                        .GetComponent<RandomWaypoint>();
  // Turned by 90 degrees, the ellipse reaches 1 along x and 4 along y. Dividing by these makes the
  // outline 1 and its inside less.
  const auto reach = [](const Vector3& point) { return glm::length((point - Vector3(5, 0, 0)) / Vector3(1, 4, 1)); };
  int inInnerQuarter = 0;
  for (int i = 0; i < 1000; ++i) {
    const float distance = reach(area->GenerateRandomPoint());
    ASSERT_LE(distance, 1.001f);
    // Half the reach encloses a quarter of the area, so evenly spread points put about 250 of 1000
    // there; a distance drawn evenly would put 500.
    inInnerQuarter += distance < 0.5f;
  }
  EXPECT_NEAR(inInnerQuarter, 250, 60);

  const std::vector<Vector3>& outline = area->GetComponent<LineRenderer>()->positions;
  // The last point repeats the first, which closes the outline.
  ASSERT_EQ(outline.size(), 26u);
  EXPECT_LT(glm::distance(outline.front(), Vector3(5, 4, 0)), 1e-4f);
  EXPECT_LT(glm::distance(outline.back(), Vector3(5, 4, 0)), 1e-4f);
  for (const Vector3& point : outline) EXPECT_NEAR(reach(point), 1, 1e-4);
}

}  // namespace
}  // namespace Orvane::Waypoints

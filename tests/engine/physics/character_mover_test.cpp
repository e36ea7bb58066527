/*
 * Drives a capsule over roads, walls, ramps and gaps built from unit cubes, and checks where it
 * ends up and whether it is grounded. A test lays out cubes, calls Place to put the mover down and
 * then Move or Run once per frame. Run adds gravity through the shared field `upward`, which Place
 * resets, so speed carries over between frames but not between placements.
 */
#include "engine/physics/character_mover.h"

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

struct ContactLog : Behaviour, MoverListener {
  void OnMoverContact(const MoverContact& contact) override { names.push_back(contact.collider.name()); }

  std::vector<std::string> names;
};

class CharacterMoverTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With its centre at half its height the capsule ends at the object's position, which is why
    // that position serves as the feet.
    mover = Spawn(R"({"components": {"CharacterMover": {"center": [0, 0.4, 0], "radius": 0.25, "height": 0.8}}})")
                .GetComponent<CharacterMover>();
  }

  // `top` is the middle of its top face.
  static Transform& AddCube(Vector3 top, std::string name = "Road") {
    SceneObject& cube = SceneObject::Create(std::move(name));
    // Shifts the box down by half its size, so the cube's position is its top face.
    cube.AddComponent<BoxCollider>().setCenter({0, -0.5f, 0});
    cube.transform().setPosition(top);
    return cube.transform();
  }

  static void AddRoad(int fromX, int toX) {
    // Each cube is turned a further quarter, so that different side faces meet at the seams while
    // the top stays level.
    for (int x = fromX; x <= toX; ++x) AddCube({x, 0, 0}).setEulerAngles({0, 90 * x, 0});
  }

  void Place(Vector3 feet) {
    mover->transform().setPosition(feet);
    upward = 0;
    // An empty move settles the mover: it is pushed out of what it overlaps and its grounded state
    // is brought up to date.
    mover->Move({0, 0, 0});
  }

  // A frame of a runner that goes along +X, and that gravity pulls only while it has no footing.
  void Run(float speed, float frameTime) {
    // The ray starts 0.2 behind the feet and reaches 0.284 - 0.1373 = 0.1467 below them, so a
    // runner just past an edge still has footing.
    const bool hasFooting = mover->isGrounded() || Physics::Raycast(feet() + Vector3(-0.2f, 0.1373f, 0), -kUp, 0.284f);
    if (!hasFooting) upward -= 42 * frameTime;
    mover->Move(Vector3(speed, upward, 0) * frameTime);
  }

  Vector3 feet() const { return mover->transform().position(); }

  Ref<CharacterMover> mover;
  float upward = 0;
};

TEST_F(CharacterMoverTest, RunsOverSeamsAtFullSpeedAndStaysGrounded) {
  // The far start repeats the run where floats are coarser, about 0.00024 apart at 3000.
  for (const int start : {0, -3000}) {
    AddRoad(start, start + 14);
    for (const float frameTime : {1 / 15.0f, 1 / 60.0f, 1 / 240.0f}) {
      for (const float pressure : {0.0f, -0.01f, -14.0f}) {
        Place({start, 0, 0.3f});
        // While there is footing `upward` stays as it is, so this presses on the ground in each
        // frame. At 0 the mover has to stay grounded without any push.
        upward = pressure;
        for (int frame = 0; frame < RoundToInt(3 / frameTime); ++frame) {
          const float before = feet().x;
          Run(4.15f, frameTime);
          ASSERT_TRUE(mover->isGrounded());
          ASSERT_NEAR(feet().x - before, 4.15f * frameTime, 1e-3);
          ASSERT_NEAR(feet().y, 0, 1e-3);
        }
      }
    }
  }
}

TEST_F(CharacterMoverTest, LandsOnOrNearASeamWithoutLosingGround) {
  AddRoad(0, 4);
  for (int i = 0; i < 200; ++i) {
    const float start = static_cast<float>(i) / 200;
    Place({start, 1 + start / 7, 0});
    for (int frame = 0; frame < 30; ++frame) Run(4, 1 / 60.0f);
    // 30 frames at 4 / 60 make 2 units, so landing may not cost any forward movement.
    ASSERT_NEAR(feet().x, start + 2, 1e-3);
    ASSERT_NEAR(feet().y, 0, 1e-3);
  }
}

TEST_F(CharacterMoverTest, NeverTunnels) {
  AddCube({0, 0, 0}).setLocalScale({1, 0.01f, 1});
  AddCube({500, 1, 0}).setLocalScale({0.01f, 1, 1});
  Place({0, 900, 0});
  mover->Move({0, -2000, 0});
  EXPECT_TRUE(mover->isGrounded());
  mover->Move({1000, 0, 0});
  // The wall's near face is at 500 - 0.005, and the radius of 0.25 stops the centre at 499.745.
  EXPECT_LT(glm::distance(feet(), {499.745f, 0, 0}), 0.01f);
}

TEST_F(CharacterMoverTest, SlidesAlongAWallAndReportsEachColliderOnce) {
  AddRoad(0, 3);
  for (int x = 0; x <= 3; ++x) AddCube({x, 1, 1}, "Wall");
  Spawn(R"({"name": "Trigger", "position": [0, 1, 0],
    "components": {"BoxCollider": {"center": [0, -0.5, 0], "isTrigger": true}}})");
  Place({0, 0, 0.2f});
  const ContactLog& log = mover->sceneObject().AddComponent<ContactLog>();
  mover->Move({0.2f, -0.5f, 0.4f});
  EXPECT_THAT(log.names, testing::UnorderedElementsAre("Road", "Wall"));
  for (int frame = 0; frame < 40; ++frame) mover->Move({0.05f, -0.1f, 0.05f});
  // 40 frames of 0.05 add 2 to the first 0.2 along the wall, whose face at z = 0.5 holds the
  // centre at 0.25.
  EXPECT_LT(glm::distance(feet(), {2.2f, 0, 0.25f}), 0.005f);
}

TEST_F(CharacterMoverTest, WalksUpAGentleSlopeButNotASteepOne) {
  AddRoad(-2, 2);
  Transform& ramp = AddCube({0, 0, 0});
  ramp.setLocalScale({20, 1, 1});
  for (const auto& [angle, climbs] : {std::pair(30, true), std::pair(60, false)}) {
    ramp.setEulerAngles({0, 0, angle});
    Place({-1, 0, 0});
    for (int frame = 0; frame < 60; ++frame) Run(3, 1 / 60.0f);
    EXPECT_EQ(feet().y > 0.01f, climbs) << angle;
  }
}

TEST_F(CharacterMoverTest, AtAFarEdgeItEitherGetsOnOrFallsCleanly) {
  AddRoad(1, 6);
  for (const float frameTime : {1 / 15.0f, 1 / 60.0f, 1 / 144.0f}) {
    for (int i = 0; i < 100; ++i) {
      // Start heights go from 0.1 above the road down to 0.395 below it, just short of its edge at
      // x = 0.5.
      Place({0.2f, 0.1f - 0.005f * static_cast<float>(i), 0});
      bool isFalling = false;
      for (int frame = 0; frame < RoundToInt(0.5 / frameTime); ++frame) {
        const float before = feet().y;
        Run(4.15f, frameTime);
        // Once below -0.1 the mover has to sink in every frame and may not find ground on the side
        // of the cube.
        ASSERT_FALSE(isFalling && (feet().y >= before || mover->isGrounded())) << i;
        isFalling = feet().y < -0.1f;
      }
      EXPECT_TRUE(feet().x > 2 || feet().y < -2) << i << " hangs at " << feet().y;
    }
  }
}

TEST_F(CharacterMoverTest, StepsOutOfAFloorThatItWasPutInto) {
  AddRoad(0, 1);
  Place({0.49f, -0.1f, 0});
  // The way out is straight up, not sideways into the nearby seam.
  EXPECT_LT(glm::distance(feet(), {0.49f, 0, 0}), 1e-3f);
  EXPECT_TRUE(mover->isGrounded());
}

TEST_F(CharacterMoverTest, AGapOfOneCellTakesAJumpAndAGapOfTwoTakesTwo) {
  const auto crosses = [&](int gap, int jumps, float speed) {
    // Gives each width of gap a lane of its own, far enough from the other.
    const float z = static_cast<float>(gap * 10);
    for (const int x : {0, gap + 1, gap + 2, gap + 3, gap + 4, gap + 5}) AddCube({x, 0, z});
    Place({0.3f, 0, z});
    if (jumps > 0) upward = 8.7f;
    for (int frame = 0; frame < 70; ++frame) {
      // The second jump comes when the first begins to fall. The counter drops in each falling
      // frame, so it equals 2 only once, and never if it began at 1 or 0.
      if (upward < 0 && jumps-- == 2) upward = 8.8f;
      Run(speed, 1 / 60.0f);
    }
    return mover->isGrounded();
  };
  EXPECT_FALSE(crosses(1, 0, 4.15f));
  // A jump at 8.7 against gravity of 42 lasts about 0.41 seconds, or 1.3 units at this speed: from
  // 0.3 to 1.6, just past the far edge at 1.5.
  EXPECT_TRUE(crosses(1, 1, 3.15f));
  EXPECT_FALSE(crosses(2, 1, 3.7f));
  EXPECT_TRUE(crosses(2, 2, 3.15f));
}

}  // namespace
}  // namespace Engine

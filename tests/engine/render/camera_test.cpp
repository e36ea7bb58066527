/*
 * Holds the camera's numbers against what it really renders. One test places a tiny box, converts
 * its position to a pixel and looks for the box's colour there, in perspective and in orthographic
 * view. The other wakes a whole inactive tree at once, so that a component asks for the main
 * camera before the cameras below it have woken.
 */
#include "engine/render/camera.h"

#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithThePicture) {
  const Vector3 spot(1, 0.5f, -0.5f);
  Spawn(
      R"({"position": [1, 0.5, -0.5], "components": {"MeshRenderer": {"model": {"solids": ["box .05 #FF0000 glow"]}}}})");
  Camera& camera = *Spawn(R"({"position": [10, 14, -10], "rotation": [45, -45, 0], "scale": 3, "components": {
    "Camera": {"fieldOfView": 25, "rect": [0.25, 0.1, 0.5, 0.6], "backgroundColor": "#0000FF"}}})")
                        .GetComponent<Camera>();

  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vector3 pixel = camera.WorldToScreenPoint(spot);
    const auto picture = Screenshot();
    EXPECT_GT(pixel.x, 360);
    EXPECT_EQ(HexAt(*picture, pixel.x, pixel.y), "FF0000");
    // The camera's rect begins at column 180, so this pixel shows its background while its
    // neighbour at 179 belongs to no camera and stays black.
    EXPECT_EQ(HexAt(*picture, 180, 128), "0000FF");
    EXPECT_EQ(HexAt(*picture, 179, 128), "000000");
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(pixel), spot), 1e-4f);
  }
}

struct Seeker : Behaviour {
  void Wake() override { main = Camera::main(); }
  Ref<Camera> main;
};

TEST_F(CameraTest, IsFoundByThoseThatWakeBeforeIt) {
  SceneObject& rig = Spawn(R"({"active": false, "children": [
    {"name": "Top", "components": {"Camera": {"order": 2, "cullingMask": ["UI"]}}},
    {"name": "Off", "components": {"Camera": {"order": 3, "enabled": false}}},
    {"name": "Main Camera", "components": {"Camera": {}}}]})");
  const Seeker& seeker = rig.AddComponent<Seeker>();
  // An inactive tree offers no main camera, although two of its cameras are enabled.
  EXPECT_FALSE(Camera::main());
  rig.SetActive(true);
  EXPECT_EQ(seeker.main->transform().parent(), Ref(rig.transform()));
}

}  // namespace
}  // namespace Engine

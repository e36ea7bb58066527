/*
 * Checks screenshots in two steps: first the pure arithmetic that turns an option into a pixel
 * rectangle, then a real capture that is cropped and merged with an overlay. The second test reads
 * single pixels whose colours follow from the scene, the crop and the blend.
 */
#include "framework/ui/screenshot/screen_shot_maker.h"

#include "framework/ui/registration.h"
#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

using namespace Engine;

namespace Orvane {
namespace {

TEST(ScreenShotOption, CropsAndPlaces) {
  using enum AnchorHorizontal;
  using enum AnchorVertical;
  // Fractions of a pixel are dropped: half of 101 is 50.5 and becomes 50, and centring leaves (101
  // - 50) / 2 = 25.5, so 25. The y axis counts from the bottom, hence Top gives the larger y.
  const struct {
    ScreenShotOption option;
    PixelRect crop, place;  // on 101 by 200; of an overlay of 40 by 80
  } cases[] = {
      {{0.5f, 0.25f}, {25, 75, 50, 50}, {40, 90, 20, 20}},
      {{0.5f, 0.25f, Left, 0.25f, Bottom, 0.5f}, {25, 100, 50, 50}, {20, 90, 20, 20}},
      {{0.5f, 0.25f, Right, 0.25f, Top, 0.25f}, {51, 150, 50, 50}, {60, 135, 20, 20}},
      {{0.5f, 0.25f, Center, -0.5f, Middle, 9}, {0, 150, 50, 50}, {20, 180, 20, 20}},
      {{9, -1, Right, 0, Top}, {0, 200, 101, 0}, {0, 200, 101, 0}},
  };
  for (const auto& [option, crop, place] : cases) {
    // Crop offsets are fractions of the whole image, then clamped: Left with 0.25 gives 25 of 101,
    // while Right with 0.25 would pass the edge and stays at 51.
    EXPECT_EQ(ScreenShotOptionExtension::Crop(option, 101, 200), crop);
    // Sizes scale the overlay, but offsets are fractions of the free room: Left with 0.25 gives
    // 0.25 * (101 - 20) = 20.25, so 20. A width of 9 would need 360 pixels and is cut to the
    // image's 101.
    EXPECT_EQ(ScreenShotOptionExtension::Place(option, 101, 200, 40, 80), place);
  }
}

using ScreenShotMakerTest = EngineTest;

TEST_F(ScreenShotMakerTest, CapturesCropsAndMergesAtTheEndOfTheFrame) {
  RegisterUiClasses();
  ScreenShotMaker& maker = *Spawn(R"({"components": {"ScreenShotMaker": {"cameras": ["Eye"], "size": 90,
      "crop": {"width": 1, "height": 0.5, "anchorY": "Top"},
      "merge": {"width": 0.25, "height": 0.25, "anchorX": "Right", "anchorY": "Bottom"}}},
    "children": [{"name": "Eye", "components": {"Camera": {"orthographic": true, "backgroundColor": "#0000FF"}}},
                 {"position": [0, 5, 5], "components": {"MeshRenderer": {"model": {"solids": ["box 2 #FF0000 glow"]}}}}]})")
                                .GetComponent<ScreenShotMaker>();
  maker.overlay = std::make_shared<Texture>(1, 1);
  maker.overlay->SetPixel(0, 0, {0, 1, 0, 0.2f});

  ScreenShotMaker::Image taken;
  maker.TakeScreenShot({maker, [&](ScreenShotMaker::Image image) { taken = image; }});
  // The request alone delivers nothing; the callback runs during the next step.
  EXPECT_FALSE(taken);
  Step();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken, ScreenShotMaker::instance->lastScreenShot);
  EXPECT_EQ(taken->width(), 90);
  EXPECT_EQ(taken->height(), 80);
  // The top crop puts the red box at the upper edge. The overlay spans 22 of the 90 columns, so it
  // begins at 68 and column 67 is still plain blue. Green at alpha 0.2 over blue gives 0.2 * 255 =
  // 33 hex and 0.8 * 255 = CC hex.
  EXPECT_EQ(HexAt(*taken, 45, 79) + HexAt(*taken, 67, 0) + HexAt(*taken, 68, 0), "FF00000000FF0033CC");
  EXPECT_EQ(taken->GetPixel(68, 0).a, 1);
  // The capture must give the camera back without a target texture.
  EXPECT_FALSE(maker.cameras[0]->targetTexture);
}

}  // namespace
}  // namespace Orvane

/*
 * Covers the helpers for colours, textures and materials. The colour tests are plain arithmetic,
 * while the texture and material tests need the engine and, for the gray copy, its baked shaders.
 * Exact comparisons are used where a result must survive a round trip or a clamp unchanged.
 */
#include "engine/render/mesh_renderer.h"
#include "framework/foundation/graphics/color_extension.h"
#include "framework/foundation/graphics/color_util.h"
#include "framework/foundation/graphics/material_extension.h"
#include "framework/foundation/graphics/texture_util.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;

TEST(ColorUtilTest, EveryHueComesBackFromHsl) {
  // Hues between red and magenta come back negative, not as 300.
  EXPECT_EQ(ColorUtil::RGBToHSL({1, 0, 1, 1}), Vector3(-60, 1, 0.5));
  EXPECT_EQ(ColorUtil::HSLToRGB(120, 1, 0.5f).ToBytes(), 0xFF00FF00);
  // The odd step visits 420 colours spread over the whole range, with all three channels varying.
  for (uint32_t rgb = 0; rgb <= 0xFFFFFF; rgb += 40009) {
    const Color color = Color::FromBytes(rgb | 0xFF000000);
    EXPECT_EQ(ColorUtil::HSLToRGB(ColorUtil::RGBToHSL(color)).ToBytes(), color.ToBytes());
  }
}

TEST(ColorUtilTest, ResultsStayInRange) {
  // The weight belongs to the first colour: 255 * 0.25 = 63.75. A weight above 1 counts as 1.
  EXPECT_EQ(ColorUtil::MixColor(kWhite, kClear, 0.25f), ColorUtil::GetColor(63.75f, 0.25f));
  EXPECT_EQ(ColorUtil::MixColor(kWhite, kClear, 2), kWhite);
  // The amount is subtracted from or added to each channel and clamped, and alpha stays.
  EXPECT_EQ(ColorExtension::Darken({0.25f, 0.75f, 1, 0.25f}, 0.5f), (Color{0, 0.25f, 0.5f, 0.25f}));
  EXPECT_EQ(ColorExtension::Lighten({0.25f, 0.75f, 1, 0.25f}, 0.5f), (Color{0.75f, 1, 1, 0.25f}));
}

using TextureUtilTest = EngineTest;

TEST_F(TextureUtilTest, ScalingKeepsThePictureUpright) {
  Texture source(2, 2, TextureFormat::RGB24);
  source.SetPixel(1, 0, kWhite);
  const auto scaled = TextureUtil::ScaleTexture(source, 8, 4);
  EXPECT_EQ(scaled->GetPixel(7, 0), kWhite);
  EXPECT_EQ(scaled->GetPixel(7, 3), kBlack);
  // Column 4 of 8 is sampled at 0.5, midway between the two source pixels' centres at 0.25 and
  // 0.75.
  EXPECT_NEAR(scaled->GetPixel(4, 0).r, 0.5, 0.01);
  EXPECT_TRUE(scaled->hasMipmaps() && scaled->format() == TextureFormat::RGB24);
}

TEST_F(TextureUtilTest, GrayCopyIsSharedAndLeavesTheOriginalAlone) {
  UseBakedAssets("shaders");
  SceneObject& top = SceneObject::Create("Top");
  // Without a renderer there is no material to copy.
  EXPECT_FALSE(TextureUtil::ChangeColorIntoGray(top));
  const auto paint = std::make_shared<Material>();
  paint->name = "Paint";
  top.AddComponent<MeshRenderer>().setSharedMaterial(paint);
  auto& below = SceneObject::Create("Below", top.transform()).AddComponent<MeshRenderer>();

  const auto gray = TextureUtil::ChangeColorIntoGray(top);
  MaterialExtension::SetBrightness(*gray, 0);
  // The lower renderer was given no material, yet it shares the one copy made for the whole tree.
  EXPECT_EQ(below.sharedMaterial(), gray);
  EXPECT_EQ(gray->name, "Paint_Clone");
  EXPECT_TRUE(gray->shader->gray && !paint->shader->gray);
  EXPECT_EQ(std::pair(gray->color, paint->color), std::pair(kBlack, kWhite));
}

}  // namespace
}  // namespace Orvane

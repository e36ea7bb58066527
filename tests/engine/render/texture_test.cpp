/*
 * Checks the way pixels enter and leave a texture: decoded from files, encoded again, set one by
 * one or as a block, and blended between neighbours.
 */
#include "engine/render/texture.h"

#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"
#include "tests/support/shell.h"

namespace Engine {
namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, FilesKeepTheirTopRowOnTop) {
  data.Write("in.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="2">
                            <rect width="1" height="1" fill="#FF8000"/></svg>)");
  assets.Write("textures/Corner.png", Shell("rsvg-convert " + data / "in.svg"));
  const auto texture = Resources::Load<Texture>("Corner");
  ASSERT_TRUE(texture);
  // Rows count from the bottom, so the top row of a picture two pixels high is at y = 1.
  EXPECT_EQ(HexAt(*texture, 0, 1), "FF8000");
  EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
  EXPECT_TRUE(std::ranges::equal(Texture::Decode(texture->EncodePng())->pixels(), texture->pixels()));

  // Forty bytes keep the PNG's signature but not its picture.
  assets.Write("textures/Cut.png", texture->EncodePng().substr(0, 40));
  EXPECT_FALSE(Resources::Load<Texture>("Cut"));
  EXPECT_EQ(TakeLog("textures/Cut.png: not a PNG or JPEG"), 1);
}

TEST_F(TextureTest, SamplesBetweenPixelCentres) {
  Texture texture(2, 1, TextureFormat::RGB24);
  // RGB24 stores no alpha, so the 0 given here is lost and the pixel reads back as opaque white.
  texture.SetPixel(1, 0, {1, 1, 1, 0});
  EXPECT_EQ(texture.GetPixelBilinear(0.75f, 0.5f), kWhite);
  // The two pixel centres lie at 0.25 and 0.75, so 0.5 is an even mix. At 0 the edge pixel is
  // held, unless the texture repeats: then the white pixel from the far end makes up half.
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.5f, 0.5f).r, 0.5f);
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0, 0).r, 0);
  texture.wrap = TextureWrap::Repeat;
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0, 0).r, 0.5f);

  const uint32_t two[2] = {};
  // The block starts at column 1 and is two wide, one column past the edge.
  EXPECT_THROW(texture.SetPixels({1, 0, 2, 1}, two), std::out_of_range);
}

}  // namespace
}  // namespace Engine

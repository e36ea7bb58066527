/*
 * Runs the sprite baking tool as a separate process on small SVG files and loads its output
 * through the engine. WriteSvg makes an input and Bake runs one command on it, rendering first and
 * packing afterwards, because pack takes the rendered PNG files. Both work in the test's asset
 * folder, so the engine finds the results there.
 */
#include <cstdlib>

#include "engine/ui/widgets/atlas.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class SpriteBakeTest : public EngineTest {
 protected:
  // Runs the tool in the asset folder, with its complaints in "errors".
  bool Bake(const std::string& arguments) {
    // The tool's file names are relative, so the shell must change folder first. SPRITE_BAKER has
    // to be a string literal, as it is joined to its neighbours at compile time.
    const std::string command = "cd '" + Resources::folder() + "' && '" SPRITE_BAKER "' " + arguments + " 2>errors";
    return std::system(command.c_str()) == 0;
  }

  void WriteSvg(const std::string& name, const std::string& attributes, const std::string& shapes) {
    assets.Write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + '>' + shapes + "</svg>");
  }
};

TEST_F(SpriteBakeTest, SpritesComeBackUprightWithTheirBordersAndCleanEdges) {
  WriteSvg("tab.svg", R"(width="20" height="10" data-border="4 2")", R"(<rect width="20" height="5" fill="red"/>)");
  WriteSvg("sky.svg", R"(width="30" height="30")", R"(<rect width="30" height="30" fill="blue"/>)");
  // This file gives pack a textures folder to write into.
  assets.Write("textures/keep", "");
  ASSERT_TRUE(Bake("render tab.svg tab.png 2") && Bake("render sky.svg sky.png 1"));
  ASSERT_TRUE(Bake("pack sprites.json textures sky.svg sky.png sky tab.svg tab.png atlas"));

  const AtlasSprite &tab = *Atlas::Shared()->Find("tab"), &sky = *Atlas::Shared()->Find("sky");
  // Rendered at scale 2 the tab has 40x20 pixels, but its size stays in SVG units.
  EXPECT_EQ(tab.size, Vector2(20, 10));
  EXPECT_EQ(tab.border, (Margins{4, 2, 4, 2}));
  const auto rowFromTop = [&](int row) {
    // The sprite's rect counts rows from the top and GetPixel from the bottom, hence the flip.
    return tab.texture()->GetPixel(tab.rect.x, tab.texture()->height() - 1 - tab.rect.y - row);
  };
  // The red half covers rows 0 to 9. Row -1 lies outside the sprite and repeats its edge, and row
  // 10 is transparent but keeps the red, so filtering blends in no foreign colour.
  EXPECT_EQ(rowFromTop(-1), (Color{1, 0, 0, 1}));
  EXPECT_EQ(rowFromTop(9), (Color{1, 0, 0, 1}));
  EXPECT_EQ(rowFromTop(10), (Color{1, 0, 0, 0}));
  EXPECT_TRUE(sky.opaque && !tab.opaque);
  EXPECT_EQ(sky.texture()->GetPixel(29, 29), (Color{0, 0, 1, 1}));

  const std::string whole = *Resources::ReadBytes("textures/sky.runs");
  assets.Write("textures/cut.runs", whole.substr(0, whole.size() - 1));
  EXPECT_THROW(Resources::Find<Texture>("cut"), DataError);
}

TEST_F(SpriteBakeTest, AFaultNamesItsFile) {
  // A relative width, a missing height and an unclosed element must each fail.
  const std::pair<const char*, const char*> cases[] = {
      {R"(width="50%" height="10")", ""}, {R"(width="10")", ""}, {R"(width="10" height="10")", "<rect>"}};
  for (const auto& [attributes, shapes] : cases) {
    WriteSvg("bad.svg", attributes, shapes);
    EXPECT_FALSE(Bake("render bad.svg bad.png 1")) << attributes;
    EXPECT_NE(Resources::ReadBytes("errors")->find("bad.svg: "), std::string::npos) << attributes;
  }
}

}  // namespace

}  // namespace Engine

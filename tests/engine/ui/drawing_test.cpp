/*
 * Loads small interfaces, takes screenshots and compares pixels, to check drawing order, clipping,
 * shared draw calls, text and sliced sprites. PixelAt takes a new screenshot on each call, so it
 * shows changes made just before it, and draw call statistics read after it belong to that
 * picture. Coordinates are interface units with 0, 0 in the middle of the screen.
 */
#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/catalogue.h"
#include "engine/ui/widgets/image.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class UiDrawingTest : public UiTest {
 protected:
  uint32_t PixelAt(float x, float y) { return Screenshot()->GetPixel(At(x, y).x, At(x, y).y).ToBytes(); }
};

TEST_F(UiDrawingTest, AModelStandsBetweenPanelsAndIsClippedAndHiddenWithItsOwn) {
  LoadUi(R"(
    {"components": {"Panel": {"depth": 2}}, "children": [{"components": {"Image": {"size": 50, "color": "#0000FF"}}}]},
    {"name": "Middle", "components": {"Panel": {"depth": 1, "size": 200, "clips": true}},
     "children": [{"scale": 400, "components": {"ModelSlot": {},
       "MeshRenderer": {"model": {"solids": ["box 1 #00FF00"]}, "material": "Unlit"}}}]},
    {"components": {"Image": {"anchor": "Fill", "color": "#FF0000"}}})");
  EXPECT_EQ(PixelAt(0, 0), kBlue.ToBytes());
  EXPECT_EQ(PixelAt(80, 0), kGreen.ToBytes());
  // The model reaches 200 units from the middle, but its panel clips at 100, so at 120 the red
  // behind it shows.
  EXPECT_EQ(PixelAt(120, 0), kRed.ToBytes());
  Get<Panel>("Middle").setAlpha(0);
  EXPECT_EQ(PixelAt(80, 0), kRed.ToBytes());
}

// A model that began to draw before its root is placed by it in the very first frame that shows them.
TEST_F(UiDrawingTest, AModelShowsInItsFirstFrame) {
  LoadUi(R"(
    {"name": "Holder", "components": {"Panel": {"size": 200}},
     "children": [{"name": "Model", "active": false, "scale": 400, "components": {"ModelSlot": {},
       "MeshRenderer": {"model": {"solids": ["box 1 #00FF00"]}, "material": "Unlit"}}}]},
    {"components": {"Panel": {"depth": -1}}, "children": [{"components": {"Image": {"anchor": "Fill"}}}]})");
  UiRoot& root = Get<UiRoot>("UI");
  // The model is activated while its root is off, so it begins to draw first. If it were placed
  // wrongly, the white image behind it would show instead.
  root.setEnabled(false);
  Scene::Find("Holder")->transform().Find("Model")->sceneObject().SetActive(true);
  root.setEnabled(true);
  EXPECT_EQ(PixelAt(0, 0), kGreen.ToBytes());
}

TEST_F(UiDrawingTest, WidgetsShareCallsUnlessTheyOverlapAndEveryChangeShows) {
  UseBakedAssets("fonts");
  LoadUi(R"(
    {"components": {"Image": {"size": 150}}, "children": [{"components": {"Label": {"text": "A"}}}]},
    {"name": "Second", "position": [200, 0, 0], "components": {"Image": {"size": 150, "color": "#FF0000"}},
     "children": [{"position": [0, 50, 0], "components": {"Label": {"text": "B"}}}]})");
  EXPECT_EQ(PixelAt(200, 0), kRed.ToBytes());
  // Nothing overlaps, so the two images share one call and the two labels another.
  EXPECT_EQ(Graphics::statistics().drawCalls, 2);
  Image& second = Get<Image>("Second");
  second.setOffset({});
  second.setColor(kBlue);
  EXPECT_EQ(PixelAt(0, 0), kBlue.ToBytes());
  // The second image now covers the first label, so the order image, label, image, label has to
  // hold, which takes four calls.
  EXPECT_EQ(Graphics::statistics().drawCalls, 4);
  second.sceneObject().Destroy();
  Step();
  EXPECT_EQ(PixelAt(60, 0), kWhite.ToBytes());
}

TEST_F(UiDrawingTest, TextSurvivesTheGlyphTextureFillingUp) {
  UseBakedAssets("fonts");
  LoadUi(R"({"components": {"Label": {"text": "Steady", "outline": 4}}})");
  const std::shared_ptr<Texture> before = Screenshot();
  // Two empty pictures would be equal as well, so there must be text to begin with.
  ASSERT_GT(std::ranges::count(before->pixels(), kWhite.ToBytes()), 100);
  for (const int size : {500, 520, 540, 900}) {
    // The labels lie far above the visible part, yet their large glyphs still need room in the
    // texture.
    Spawn(R"({"position": [0, 5000, 0], "components": {"Label": {"text": "ABCDEFGHIJKLM", "fontSize": )" +
              std::to_string(size) + "}}}",
          Get<UiRoot>("UI").transform());
    EXPECT_TRUE(std::ranges::equal(Screenshot()->pixels(), before->pixels())) << size;
  }
}

// A second interface gathers its text after the first has, and before the first is drawn: when its glyphs do not fit
// beside the first one's, the first is drawn before the texture is emptied for them.
TEST_F(UiDrawingTest, TextSurvivesALaterInterfaceFillingTheGlyphTexture) {
  UseBakedAssets("fonts");
  LoadUi(R"({"components": {"Label": {"text": "Steady", "outline": 4}}})");
  const std::shared_ptr<Texture> before = Screenshot();
  ASSERT_GT(std::ranges::count(before->pixels(), kWhite.ToBytes()), 100);
  Spawn(R"({"name": "Over", "components": {"UiRoot": {"cameraOrder": 1}}, "children": [{"position": [0, 5000, 0],
            "components": {"Label": {"text": "ABCDEFGHIJKLM", "fontSize": 900}}}]})");
  Step();
  // A glyph lost in one frame might be missed only in the next, hence two pictures.
  for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(std::ranges::equal(Screenshot()->pixels(), before->pixels()));
}

TEST_F(UiDrawingTest, ASlicedSpriteKeepsItsBorderAndAnUnknownOneFailsTheCheck) {
  Texture page(8, 8);
  for (int i = 0; i < 64; ++i) page.SetPixel(i % 8, i / 8, i % 8 < 2 ? kRed : i / 8 >= 6 ? kGreen : kBlue);
  assets.Write("textures/page.png", page.EncodePng());
  assets.Write("sprites.json", R"({"frame": {"page": "page", "rect": [0, 0, 8, 8], "size": 80, "border": 30}})");
  LoadUi(R"({"components": {"Image": {"sprite": "frame", "size": 800}}})");
  // With 80 units for 8 pixels, a pixel takes 10 units and the border of 30 takes 3 pixels. A
  // point 10 units from the left or top edge lies in the red or green strip, and one 40 units from
  // both is past the border, in the blue. If the sprite were stretched as a whole, a pixel would
  // take 100 units and that last point would be red.
  EXPECT_EQ(PixelAt(-390, 0), kRed.ToBytes());
  EXPECT_EQ(PixelAt(0, 390), kGreen.ToBytes());
  EXPECT_EQ(PixelAt(-360, 360), kBlue.ToBytes());

  assets.Write("templates/Bad.json", R"({"components": {"Image": {"sprite": "fame"}}})");
  EXPECT_FALSE(Catalogue::CheckAllData());
  EXPECT_EQ(TakeLog("there is no sprite \"fame\""), 1);
}

}  // namespace

}  // namespace Engine

/*
 * Checks where interface areas lie, and which panel they belong to, as anchors, screen size and
 * parents change. Scenes are written as JSON, loaded under a root and read back by object name.
 * ExpectRect compares rectangles in the root's own units, so the expected numbers count from its
 * centre and not in pixels. The first screen of 540x960 pixels gives a root of 1080x1920 units.
 */
#include "engine/ui/layout/grid.h"
#include "engine/ui/widgets/widget.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

void ExpectRect(const Area& area, const Rect& expected) {
  const Rect rect = area.RectIn(area.root()->transform());
  const Vector4 error(rect.x - expected.x, rect.y - expected.y, rect.width - expected.width,
                      rect.height - expected.height);
  EXPECT_LT(glm::length(error), 0.01f) << area.name() << ": " << rect.x << ' ' << rect.y << ' ' << rect.width << ' '
                                       << rect.height;
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepWhatMovedThem) {
  LoadUi(
      R"({"name": "Bar", "position": [0, -50, 0], "components": {"Widget": {"anchor": "TopRow", "size": [0, 100], "margin": [40, 0]}},
    "children": [{"name": "Coin", "position": [-10, 0, 0], "components": {"Widget": {"anchor": "Right", "pivot": "Right", "size": 60}}}]})");
  Area& coin = Get<Area>("Coin");
  // The root's top edge is at 960, so a bar 100 high and centred at 960 - 50 starts at 860. The
  // margin of 40 on both sides leaves 1080 - 80 = 1000.
  ExpectRect(Get<Area>("Bar"), {-500, 860, 1000, 100});
  ExpectRect(coin, {430, 880, 60, 60});

  coin.MoveBy({-5, 0});
  host.options.size = {1080, 2400};
  Step();
  // The root stays 1920 high and becomes 1920 * 1080 / 2400 = 864 wide, which leaves 784 for the
  // bar. The coin keeps both its offset of -10 and the later -5: 392 - 15 - 60 = 317.
  ExpectRect(Get<Area>("Bar"), {-392, 860, 784, 100});
  ExpectRect(coin, {317, 880, 60, 60});
  EXPECT_LT(glm::distance(coin.screenCenter(), Vector2(973.75f, 2337.5f)), 0.01f);
  ExpectRect(*SceneObject::Instantiate(coin.sceneObject(), coin.transform().parent()).GetComponent<Area>(),
             {317, 880, 60, 60});
}

TEST_F(LayoutTest, AnAreaFollowsWhateverComesToLieAboveIt) {
  LoadUi(R"({"name": "Faded", "components": {"Panel": {"size": 200, "alpha": 0.5}}})");
  SceneObject& holder = Spawn(R"({"children": [{"name": "Cover", "components": {"Widget": {"anchor": "Fill"}}}]})");
  Area& cover = Get<Area>("Cover");
  Panel& faded = Get<Panel>("Faded");
  EXPECT_FALSE(cover.isVisible());

  holder.transform().SetParent(faded.transform(), false);
  ExpectRect(cover, {-100, -100, 200, 200});
  EXPECT_EQ(cover.finalAlpha(), 0.5f);
  EXPECT_EQ(faded.members().size(), 2u);

  // A panel added between the two takes the cover over at once, without a step, and removing it
  // gives the cover back.
  Panel& between = holder.AddComponent<Panel>();
  EXPECT_EQ(cover.panel(), &between);
  EXPECT_EQ(faded.members().size(), 1u);

  SceneObject::DestroyComponentImmediate(between);
  EXPECT_EQ(cover.panel(), &faded);
  EXPECT_EQ(cover.root()->panels().size(), 2u);
}

TEST_F(LayoutTest, AGridCentresItsActiveChildrenRowByRow) {
  LoadUi(R"({"components": {"Grid": {"cell": [100, 50], "columns": 2}},
    "children": [{"name": "A"}, {"active": false}, {"name": "B"}, {"name": "C"}]})");
  // Three active children fill two rows of a 200x100 block, so the first cell's centre is at (-50,
  // 25). The inactive child takes no cell.
  EXPECT_EQ(Scene::Find("A")->transform().localPosition(), Vector3(-50, 25, 0));
  EXPECT_EQ(Scene::Find("B")->transform().localPosition(), Vector3(50, 25, 0));
  EXPECT_EQ(Scene::Find("C")->transform().localPosition(), Vector3(-50, -25, 0));
}

}  // namespace

}  // namespace Engine

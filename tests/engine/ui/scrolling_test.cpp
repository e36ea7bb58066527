/*
 * Plays touches on a scroll view and checks where its content comes to rest. LoadList builds the
 * view with one of two arrangements of its rows, Drag sends a whole gesture, and scrolled reads
 * the result from the view's own transform. The first test covers clicks, coasting and the ends,
 * the second the reuse of a few children for many rows.
 */
#include <set>

#include "engine/ui/controls/button.h"
#include "engine/ui/scrolling/center_on_child.h"
#include "engine/ui/scrolling/wrap_layout.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

class ScrollingTest : public UiTest {
 protected:
  // Seven buttons in a view that shows three.
  void LoadList(const std::string& movement, const std::string& components) {
    std::string rows;
    for (int i = 0; i < 7; ++i)
      rows += std::string(i ? "," : "") + R"({"name": "Row", "components": {"Widget": {"size": 200}, "Button": {}}})";
    LoadUi(R"({"name": "View", "components": {"Panel": {"size": 600}, "ScrollView": {"movement": ")" + movement +
           R"("}}, "children": [{"name": "Rows", "components": {)" + components + R"(}, "children": [)" + rows +
           "]}]}");
  }

  // Holding the finger still before lifting it lets the speed die away, while zero held frames
  // turn the drag into a fling.
  void Drag(Vector2 unitsAFrame, int frames, int framesHeld) {
    TouchDown(At(0, 0));
    Vector2 at;
    for (int i = 0; i < frames; ++i) at += unitsAFrame, TouchMove(At(at.x, at.y));
    Step(framesHeld);
    TouchUp(At(at.x, at.y));
  }

  static Vector3 scrolled() { return Scene::Find("View")->transform().localPosition(); }
};

TEST_F(ScrollingTest, ADragScrollsWithoutClickingCoastsAndStopsAtTheEnds) {
  LoadList("Vertical", R"("Grid": {"columns": 1, "cell": 200})");
  int clicks = 0;
  for (const Ref<Button>& row : Scene::FindObjectsOfType<Button>()) row->onClick.Add(row, [&] { ++clicks; });
  Drag({0, 20}, 3, 30);
  StepSeconds(1);
  EXPECT_NEAR(scrolled().y, 60, 0.5f);
  EXPECT_EQ(clicks, 0);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);

  Drag({0, -60}, 5, 0);
  StepSeconds(2);
  // Seven rows of 200 overhang the 600 view by 800, which is 400 at either end. The drag alone
  // reaches 60 - 300 = -240, and coasting does the rest.
  EXPECT_NEAR(scrolled().y, -400, 0.5f);
  // The view's transform has moved, yet its window must stay in the middle of the 960 pixel high
  // screen.
  EXPECT_NEAR(Get<Panel>("View").screenCenter().y, 480, 0.1f);
}

TEST_F(ScrollingTest, AFewChildrenServeALongListAndOneComesToRestInTheMiddle) {
  LoadList("Horizontal", R"("WrapLayout": {"itemSize": 200, "maxIndex": 29}, "CenterOnChild": {})");
  WrapLayout& layout = Get<WrapLayout>("Rows");
  std::set<int> bound;
  layout.onInitializeItem.Add(layout, [&](SceneObject&, int child, int row) {
    EXPECT_EQ(row % 7, child);
    bound.insert(row);
  });
  const auto flingAndRest = [&](float speed) {
    Drag({speed, 0}, 5, 0);
    StepSeconds(3);
    const float x = Get<CenterOnChild>("Rows").centeredObject()->transform().localPosition().x;
    // Centring a child means shifting the view by the opposite of the child's position.
    EXPECT_NEAR(scrolled().x, -x, 0.01f);
    return RoundToInt(x / 200);
  };
  EXPECT_EQ(flingAndRest(50), 0);
  EXPECT_EQ(flingAndRest(-10), 1);
  EXPECT_GT(flingAndRest(-100), 7);
  EXPECT_EQ(flingAndRest(-500), 29);
  // Of the 30 rows, the first seven were bound while loading, before the handler was added, so 23
  // remain.
  EXPECT_EQ(bound.size(), 23u);
  EXPECT_EQ(*bound.rbegin(), 29);
}

}  // namespace

}  // namespace Engine

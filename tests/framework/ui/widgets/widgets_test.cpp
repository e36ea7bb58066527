/*
 * Loads small widget trees from JSON, drives them with touches, steps or direct calls, and checks
 * what shows as a result. Visibility is mostly read as a string of child names, so one comparison
 * covers which objects are on and which are off. Other tests read transforms, panel offsets or
 * pixels. Some checks follow a call directly and others need a Step first, which pins down whether
 * a widget reacts at once or on the next frame.
 */
#include "engine/ui/animators/value_animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/panel.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "framework/ui/widgets/ui_follow.h"
#include "framework/ui/widgets/ui_round_sprite.h"
#include "framework/ui/widgets/ui_switched_components.h"
#include "framework/ui/widgets/widget_extension.h"
#include "framework/ui/widgets/widget_util.h"
#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;

class WidgetsTest : public UiTest {
 protected:
  // Joins the names of the direct children in order, going by their own active flag. A child under
  // an inactive parent is therefore still listed.
  static std::string ShownIn(std::string_view parent) {
    std::string names;
    for (const Ref<Transform>& child : Named(parent).transform().children()) {
      if (child->sceneObject().activeSelf()) names += child->name();
    }
    return names;
  }
};

TEST_F(WidgetsTest, StateButtonsSwapTheirObjects) {
  LoadUi(R"(
    {"name": "Two", "position": [0, 300, 0],
     "components": {"Widget": {"size": 100}, "UIStateButton": {"normalWidget": "N", "disabledWidget": "D"}},
     "children": [{"name": "N"}, {"name": "D", "active": false}]},
    {"name": "Four", "components": {"Widget": {"size": 100},
                                    "UIStateObjectButton": {"normalWidget": "N", "pressedWidget": "P"}},
     "children": [{"name": "N"}, {"name": "P"}]})");
  // P is loaded active, so the button itself must have hidden it before any step.
  EXPECT_EQ(ShownIn("Four"), "N");
  TouchDown(Get<Area>("Four").screenCenter());
  EXPECT_EQ(ShownIn("Four"), "P");
  // Lifts the finger in the corner of the screen, away from the button.
  TouchUp({0, 0});
  for (const bool isEnabled : {false, true}) {
    for (const char* name : {"Two", "Four"}) Get<Button>(name).setIsEnabled(isEnabled);
    // Four names no disabledWidget, so it keeps showing N while disabled; Two swaps to D.
    EXPECT_EQ(ShownIn("Two") + ShownIn("Four"), isEnabled ? "NN" : "DN");
  }

  // A button deactivated while held must not come back still pressed.
  TouchDown(Get<Area>("Two").screenCenter());
  Named("Two").SetActive(false);
  EXPECT_EQ(Get<Button>("Two").state(), Button::State::Normal);
}

TEST_F(WidgetsTest, TapsSwitchOtherObjects) {
  LoadUi(R"({"name": "Switch", "components": {"Widget": {"size": 100}, "Toggle": {},
      "UIClickToggleTarget": {"target": "T"}, "UISwitchedComponents": {"activate": ["On"], "deactivate": ["Off"]}},
    "children": [{"name": "T"}, {"name": "On"}, {"name": "Off"}]})");
  Step();
  EXPECT_EQ(ShownIn("Switch"), "TOff");
  TapOn("Switch");
  EXPECT_EQ(ShownIn("Switch"), "On");
  // With UISwitchedComponents off, the second tap still brings T back through UIClickToggleTarget,
  // but On and Off stay as the first tap left them.
  Get<UISwitchedComponents>("Switch").setEnabled(false);
  TapOn("Switch");
  EXPECT_EQ(ShownIn("Switch"), "TOn");
}

TEST_F(WidgetsTest, FollowersStayOverTheWorldOnWholeUnits) {
  LoadUi(R"({"name": "Pin", "components": {"UIFollowPosition": {}}},
            {"name": "Tag", "position": [7, 7, 7], "components": {"UIFollowTransform": {}}})");
  SceneObject& camera = SceneObject::Create("Main Camera");
  camera.AddComponent<Camera>().orthographic = true;  // 192 pixels to a unit
  Get<UIFollowPosition>("Pin").Init({1.003f, -1.003f, 5});
  // Pixels are rounded down, not towards zero: 1.003 * 192 = 192.576 gives 192, and -192.576 gives
  // -193. The depth is dropped. No step is needed, because Init places the object itself.
  EXPECT_EQ(Named("Pin").transform().localPosition(), Vector3(192, -193, 0));
  Step();
  // Without a target the follower leaves its position alone.
  EXPECT_EQ(Named("Tag").transform().localPosition(), Vector3(7));

  Get<UIFollowTransform>("Tag").Init(SceneObject::Create("Runner").transform());
  // The runner stays at the origin, so moving the camera to -1.003 puts it 1.003 units up and
  // right of the view's centre, which is 192 again.
  camera.transform().setPosition({-1.003f, -1.003f, -5});
  Step();
  EXPECT_EQ(Named("Tag").transform().localPosition(), Vector3(192, 192, 0));
}

TEST_F(WidgetsTest, ARoundSpriteLeavesItsCornersOut) {
  UseBakedAssets("shaders");
  LoadUi(R"({"name": "Pill", "components": {"UIRoundSprite": {"size": [400, 200], "color": "#FF0000"}}})");
  Step();
  const auto covers = [this](int x, int y) { return Screenshot()->GetPixel(540 + x, 960 + y) == Color{1, 0, 0, 1}; };
  EXPECT_TRUE(covers(195, 95));
  // A radius of 500 is more than the shape can hold, so it acts as half the height, 100. The right
  // cap is then centred at (100, 0): (175, 75) lies about 106 from it and is outside, (165, 65)
  // about 92 and is inside.
  Get<UIRoundSprite>("Pill").setRound(500);
  Step();
  for (const int side : {-1, 1}) {
    EXPECT_FALSE(covers(side * 175, side * 75));
    EXPECT_TRUE(covers(side * 165, side * 65));
  }
  EXPECT_TRUE(covers(0, 95));
}

TEST_F(WidgetsTest, ASpriteIsCopiedIntoATexture) {
  LoadUi(R"({"name": "Medal", "components": {"Image": {"sprite": "Medal02"}}})");
  const auto flattened = WidgetExtension::ToTexture2D(Get<Image>("Medal"), false);
  EXPECT_EQ(flattened->width(), 2);
  EXPECT_EQ(flattened->GetPixel(0, 1), (Color{1, 0, 0, 1}));
  EXPECT_EQ(flattened->GetPixel(0, 0), kWhite);
  // The flag changes the pixel that read white above: with true it stays transparent.
  EXPECT_EQ(WidgetExtension::ToTexture2D(Get<Image>("Medal"), true)->GetPixel(0, 0), kClear);
}

TEST_F(WidgetsTest, TreesAreSearchedAndSwitched) {
  LoadUi(R"({"name": "Tree", "components": {"ScaleAnimator": {"duration": 2}}, "children": [
    {"name": "A", "components": {"Widget": {}, "ScaleAnimator": {"duration": 1, "delay": 3}}},
    {"name": "B", "active": false, "components": {"Widget": {}, "ScaleAnimator": {}}}]}, {"name": "Bare"})");
  // B is inactive and is left out, and A comes before its parent.
  EXPECT_THAT(*WidgetUtil::GetTweeners(Named("Tree")),
              testing::ElementsAre(Ref(Get<ValueAnimator>("A")), Ref(Get<ValueAnimator>("Tree"))));
  EXPECT_FALSE(WidgetUtil::GetWidgetRects(Named("Bare")));

  WidgetUtil::ToggleButton(std::array{Ref(Named("A")), Ref(Named("B"))}, true);
  EXPECT_EQ(ShownIn("Tree"), "B");
  Named("Tree").SetActive(false);
  // B's own flag is set but its parent is off, so B is not really showing. The toggle therefore
  // turns it on, and the flag stays set; going by the flag alone would have cleared it.
  WidgetExtension::ToggleActive(Get<Area>("B"));
  EXPECT_EQ(ShownIn("Tree"), "B");
}

TEST_F(WidgetsTest, CentringStopsAtTheContentsEnd) {
  LoadUi(R"({"name": "View", "components": {"Panel": {"size": 400, "clips": true}, "ScrollView": {}}, "children": [
    {"components": {"Image": {"size": [2000, 100]}}},
    {"name": "Near", "position": [500, 70, 0]}, {"name": "Far", "position": [950, 0, 0]}]})");
  // The content reaches 1000 to the right and half the view is 200, so the offset stops at -800
  // although Far lies at 950. Near is within reach and gets its full 500.
  for (const auto& [target, x] : {std::pair("Near", -500.f), {"Far", -800.f}}) {
    WidgetUtil::CenterOn(Get<ScrollView>("View"), Named(target).transform());
    // Comparing the whole vector also shows that Near's height of 70 is not followed.
    EXPECT_LT(glm::distance(Get<Panel>("View").offset(), Vector3(x, 0, 0)), 0.01f);
    EXPECT_NEAR(Get<Panel>("View").clipOffset().x, -x, 0.01f);
  }
}

}  // namespace
}  // namespace Orvane

/*
 * Sends touches to small interfaces and checks which area takes them and which events follow.
 * Three of the tests load a button with a recorder that writes its events into log, and a second
 * recorder, on an object for touches that no area takes, writes into missed. Comparing both
 * strings shows the order of events and whether one went astray.
 */
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/input/dispatcher.h"
#include "engine/ui/inspection.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

struct Recorder : Behaviour, PointerListener {
  void OnPress(bool isPressed) override { *log += isPressed ? "down " : "up "; }
  void OnClick() override { *log += "click "; }
  void OnDragStart() override { *log += "start "; }
  void OnDrag(Vector2) override { *log += "drag "; }
  void OnDragEnd() override { *log += "end "; }

  // Not owned, and followed without a check, so it must be set before the first event arrives;
  // LoadButton does so as soon as the component is added.
  std::string* log = nullptr;
};

class InputTest : public UiTest {
 protected:
  Button& LoadButton() {
    LoadUi(R"({"name": "Screen", "components": {"Panel": {}},
      "children": [{"name": "Button", "components": {"Widget": {"size": 200}, "Button": {}}}]})");
    // Only log starts afresh; missed is left alone and gathers over repeated loads within a test.
    log.clear();
    Scene::Find("Button")->AddComponent<Recorder>().log = &log;
    SceneObject& catcher = SceneObject::Create("Catcher");
    catcher.AddComponent<Recorder>().log = &missed;
    Dispatcher::setFallThrough(catcher);
    return Get<Button>("Button");
  }

  std::string log, missed;
};

TEST_F(InputTest, TheFrontAreaThatShowsTakesTheTouch) {
  LoadUi(R"(
    {"name": "Clipping", "components": {"Panel": {"depth": 5, "size": 100, "clips": true}},
     "children": [{"name": "Clipped", "components": {"Widget": {"size": 900, "touchable": true}}}]},
    {"name": "Deep", "components": {"Widget": {"size": 200, "touchable": true, "depth": 1}}},
    {"name": "Earlier", "components": {"Widget": {"size": 400, "touchable": true, "touchPadding": 50}}},
    {"name": "Later", "components": {"Widget": {"size": 400, "touchable": true}}},
    {"components": {"Widget": {"size": 900, "touchable": true, "alpha": 0}}},
    {"scale": 0, "components": {"Widget": {"size": 900, "touchable": true}}},
    {"layer": "UI", "components": {"Panel": {"depth": 9, "touchable": true}}, "name": "Unseen"})");
  // Takes the panel off the UI layer it was loaded on. Though it is in front at depth 9, it must
  // no longer take touches.
  Scene::Find("Unseen")->setLayer(7);
  // Clipped ends at 50, where its panel clips it. At 80 Deep wins by its depth, at 180 the later
  // of two equal widgets wins, and 230 is reached only by Earlier's padding, 200 + 50. At 300 just
  // the areas that do not show are left.
  for (const auto& [x, name] : {std::pair{0, "Clipped"}, {80, "Deep"}, {180, "Later"}, {230, "Earlier"}, {300, ""}}) {
    const Ref<Area> hit = Dispatcher::HitTest(At(x, 0));
    EXPECT_EQ(hit ? hit->name() : "", name);
  }
}

TEST_F(InputTest, OnlyAReleaseOnThePressedButtonClicks) {
  Button& button = LoadButton();
  button.onClick.Add(button, [&] { log += "fired "; });
  TouchDown(At(0, 0));
  EXPECT_EQ(button.state(), Button::State::Pressed);
  TouchUp(At(0, 0));
  // The handlers of onClick run after the release is reported and before the listeners hear of the
  // click. Emptying the log here lets the second half be compared alone.
  EXPECT_EQ(std::exchange(log, ""), "down up fired click ");

  TouchDown(At(0, 0));
  TouchUp(At(300, 0));
  EXPECT_EQ(log, "down start drag end up ");
  EXPECT_EQ(button.state(), Button::State::Normal);

  Tap(At(300, 0));
  EXPECT_EQ(missed, "down up click ");
}

TEST_F(InputTest, APressThatIsCutShortEndsWithoutAClick) {
  const std::pair<const char*, std::function<void(Button&)>> cases[] = {
      {"disabled", [](Button& button) { button.setIsEnabled(false); }},
      {"deactivated", [](Button& button) { button.sceneObject().SetActive(false); }},
      {"deaf", [](Button&) { Get<Area>("Screen").setDeaf(true); }},
      {"paused", [&](Button&) { host.Suspend(), Step(), host.Resume(1); }},
      {"cancelled",
       [&](Button&) {
         host.Post({HostEvent::Kind::TouchUp, 0, At(0, 0), true});
       }},
      {"covered",
       [](Button&) { SceneObject::Create("", Get<Area>("UI").transform()).AddComponent<Panel>().touchable = true; }},
  };
  for (const auto& [name, interrupt] : cases) {
    Button& button = LoadButton();
    TouchDown(At(0, 0));
    interrupt(button);
    // The interruption has to end the press by itself: "up " comes from it, and the release that
    // follows adds nothing.
    Step();
    TouchUp(At(0, 0));
    EXPECT_EQ(log, "down up ") << name;
    EXPECT_NE(button.state(), Button::State::Pressed) << name;
    EXPECT_EQ(Dispatcher::inputSourceCount(), 0) << name;
  }
  EXPECT_EQ(missed, "");
}

TEST_F(InputTest, AButtonMayDestroyItselfAndADisabledOneStopsTouches) {
  Button& button = LoadButton();
  EXPECT_EQ(UsableButtons(*Scene::Find("Screen")).size(), 1u);
  button.setIsEnabled(false);
  EXPECT_TRUE(UsableButtons(*Scene::Find("Screen")).empty());
  Tap(At(0, 0));
  button.setIsEnabled(true);
  // The recorder is destroyed with the button before listeners hear of the click, so the log ends
  // at "up ". The earlier tap on the disabled button is in neither string, as the button still
  // stopped it.
  button.onClick.Add(button, [&] { button.sceneObject().DestroyImmediate(); });
  Tap(At(0, 0));
  EXPECT_EQ(log, "down up ");
  EXPECT_EQ(missed, "");
}

TEST_F(InputTest, TogglesAndBarsFollowTheFinger) {
  LoadUi(R"(
    {"name": "Toggle", "components": {"Widget": {"size": 100}, "Toggle": {"whenOn": "On"}}, "children": [{"name": "On"}]},
    {"name": "Slider", "position": [0, 200, 0], "components": {"Widget": {"size": [400, 50]}, "Slider": {"foreground": "Fill"}},
     "children": [{"name": "Fill", "components": {"Image": {"anchor": "Fill"}}}]},
    {"name": "Bar", "position": [300, 0, 0], "children": [{"name": "Handle", "components": {"Image": {"anchor": "Fill"}}}],
     "components": {"Widget": {"size": [50, 400]}, "ScrollBar": {"foreground": "Handle", "barSize": 0.5, "direction": "TopToBottom"}}})");
  EXPECT_FALSE(Scene::Find("On"));
  Tap(At(0, 0));
  EXPECT_TRUE(Get<Toggle>("Toggle").value() && Scene::Find("On"));

  Tap(At(-100, 200));
  // The slider spans -200 to 200, so a tap at -100 gives 100 / 400 = 0.25 and a fill 100 wide.
  EXPECT_NEAR(Get<Slider>("Slider").value(), 0.25f, 0.001f);
  EXPECT_NEAR(Get<Widget>("Fill").drawingRect().width, 100, 0.5f);

  // At half size the handle covers 200 down to 0, so a finger at 20 lands on it and the value does
  // not jump. The handle has 200 units left to travel, and moving the finger down by 150 gives 150
  // / 200 = 0.75.
  TouchDown(At(300, 20));
  EXPECT_NEAR(Get<ScrollBar>("Bar").value(), 0, 0.001f);
  TouchUp(At(300, -130));
  EXPECT_NEAR(Get<ScrollBar>("Bar").value(), 0.75f, 0.001f);
}

}  // namespace

}  // namespace Engine

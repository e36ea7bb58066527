/*
 * Builds a two-scene world in the test assets and gives tests a screen that records its own life
 * cycle. The fixture's constructor registers the components and writes the templates, tables and
 * second scene; SetUp then loads the first scene, whose root reports the scene change to the
 * navigator and connects the back button. Tests push screens through the navigator, let frames
 * run, and read a screen's event string to see which callbacks came and in what order. Each screen
 * keeps its own events, while the rule for hiding objects is shared by all screens.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "framework/ui/input/back_button_controller.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "tests/framework/ui/ui_test.h"

// Writes down what happens to it. Its buttons close it and open the credits.
struct FixtureScreen : Orvane::UIPanelController {
  using UIPanelController::CatchFallThroughTouchEvent;
  using UIPanelController::Close;
  using UIPanelController::Open;

  void OnAwake() override { Note("awake "); }
  void OnBecameTopPanel() override { events += "top "; }
  void OnBeforeOpenning() override { Note("opening "); }
  void OnBeforeClosing() override { events += "closing "; }
  void OnClose() override { events += "closed "; }
  void OnStart() override {
    events += "opened ";
    // Attached in OnStart, so before that callback a tap on either button finds no handler from
    // this screen.
    Bind("Window/btnClose", [this] { Close(false); });
    Bind("Window/btnCredits", [this] { navigationController->PushPanel("credits"); });
  }

  // Records the event before applying hides, so it stays on record even if the screen switches
  // itself off. The match is exact and includes the trailing space: {"awake ", "Window"} hides the
  // window during OnAwake, while "awake" matches nothing. Just the awake and opening events pass
  // through here.
  void Note(const std::string& event) {
    events += event;
    const auto& [when, path] = hides;
    // An empty path stands for the screen's own object.
    if (event == when) (path.empty() ? sceneObject() : transform().Find(path)->sceneObject()).SetActive(false);
  }

  // A path that is not found is skipped, which lets the scene's Root panel be a FixtureScreen
  // without a Window child. An object that is found must carry a Button.
  void Bind(std::string_view path, std::function<void()> action) {
    if (const auto button = transform().Find(path)) button->GetComponent<Engine::Button>()->onClick.Add(this, action);
  }

  std::string events;
  // Being static, a value set by one test also applies to later screens in the same process until
  // it is set back. The default pair of empty strings matches no event.
  static inline std::pair<std::string, std::string>
      hides;  // the event at which new screens hide an object, and its path
};

// What a game's scene root does with its navigator.
struct FixtureSceneRoot : Engine::Behaviour, Orvane::IBackButtonTarget {
  static void Describe(Engine::Fields<FixtureSceneRoot>& fields) {
    fields.Add("navigator", &FixtureSceneRoot::navigator);
  }

  void Wake() override {
    // Uses the reference at once, so the scene data must have filled in navigator before Wake.
    navigator->OnChangeScene();
    sceneObject().AddComponent<Orvane::BackButtonController>().Init(*this);
  }
  bool CanGoBack() override { return true; }
  // An open panel gets the back action first; the navigator handles it when no panel is open.
  void GoBack() override { navigator->hasOpenedPanel() ? navigator->topPanel()->GoBack() : navigator->GoBack(); }

  Engine::Ref<Orvane::UINavigationController> navigator;
};

// Two scenes with a curtain and a blocker, and screens that take 0.2 seconds to open and to close.
class ScreensTest : public UiTest {
 protected:
  using Navigator = Orvane::UINavigationController;

  ScreensTest() {
    // The JSON below refers to these components by name, so they are registered before SetUp loads
    // the scene.
    Engine::Catalogue::AddComponents<FixtureScreen, FixtureSceneRoot>();
    // Slow is a sibling of Window and runs for 0.5 seconds, against the window's 0.2.
    assets.Write("templates/Popup.json", R"({"components": {"Panel": {}, "FixtureScreen": {}}, "children": [
      {"name": "Window", "components": {"ScaleAnimator": {"from": 0.9, "to": 1, "duration": 0.2}}, "children": [
        {"name": "btnClose", "position": [0, 200, 0], "components": {"Widget": {"size": 100}, "Button": {}}},
        {"name": "btnCredits", "position": [0, -200, 0], "components": {"Widget": {"size": 100}, "Button": {}}}]},
      {"name": "Slow", "components": {"ScaleAnimator": {"from": 0, "to": 1, "duration": 0.5}}}]})");
    WriteScreen("Option", R"({"backdropType": "Gray"})");
    WriteScreen("Credits", R"({"hidePreviousPanels": true})");
    WriteScreen("Hud", R"({"alwaysShow": true})");
    WriteScreen("Shy", R"({"manuallyStart": true, "deactivateOnStart": true})");
    assets.Write("templates/Shade.json", R"({"components": {"Image": {}, "Button": {}}})");
    assets.Write("config/PanelBackdropTemplates.json", R"({"items": [{"key": "Gray", "value": "res:Shade"}]})");
    assets.Write("config/PanelTemplates.json", R"({"templates": [
      {"name": "option", "template": "res:Option"}, {"name": "credits", "template": "res:Credits"},
      {"name": "hud", "template": "res:Hud"}, {"name": "shy", "template": "res:Shy"},
      {"name": "shade", "template": "res:Shade"}]})");
    assets.Write("config/SceneInfos.json", R"({"titleSceneType": "Title", "scenes": [
      {"name": "Title", "sceneName": "TitleScene"},
      {"name": "Game", "sceneName": "GameScene", "canGoBack": true, "backScene": "Title", "useLoading": true}]})");
    // SetUp loads the same JSON as TitleScene, so a change to kScene alters both scenes.
    assets.Write("scenes/GameScene.json", kScene);
  }

  void SetUp() override {
    UiTest::SetUp();
    LoadScene(kScene, "TitleScene");
    Settle();
  }

  static Navigator& navigator() { return *Navigator::instance(); }
  // Returns without running a frame, so a test can look at the screen while it is still opening.
  static Engine::Ref<FixtureScreen> Push(std::string_view type) {
    return navigator().PushPanel(type).As<FixtureScreen>();
  }
  Engine::Ref<FixtureScreen> Open(std::string_view type) {
    const auto screen = Push(type);
    Settle();
    return screen;
  }
  // Outlasts the longest animation here, the 0.5 seconds of Slow, and the curtain's 0.3.
  void Settle() { StepSeconds(0.6); }

  // Curtain and Blocker start inactive, and the navigator refers to them by name; the blocker's
  // depth of 1000 exceeds the curtain's 900. Of Root's children, btnPlay and Secret are auto-hide
  // targets and btnCorner is not, and Secret is inactive from the start.
  static constexpr std::string_view kScene = R"({"objects": [
    {"name": "Scene", "components": {"FixtureSceneRoot": {"navigator": "UI"}}},
    {"name": "UI", "layer": "UI",
     "components": {"UiRoot": {}, "UINavigationController": {"loadingPanel": "Curtain", "blockerPanel": "Blocker"}},
     "children": [
      {"name": "Root", "components": {"Panel": {}, "FixtureScreen": {"autoHideTargets": ["btnPlay", "Secret"]}},
       "children": [{"name": "btnPlay", "components": {"Widget": {"size": 100}, "Button": {}}},
                    {"name": "btnCorner", "position": [400, 800, 0],
                     "components": {"Widget": {"size": 100}, "Button": {}}},
                    {"name": "Secret", "active": false}]},
      {"name": "Curtain", "active": false,
       "components": {"Panel": {"depth": 900}, "LoadingController": {"animMask": "Mask"}},
       "children": [{"name": "Mask", "components": {"Image": {"anchor": "Fill"},
                                                    "AlphaAnimator": {"from": 0, "to": 1, "duration": 0.3}}}]},
      {"name": "Blocker", "active": false, "components": {"Panel": {"depth": 1000, "touchable": true}}}]}]})";

 private:
  // The config is spliced in as raw JSON and must be a complete object. The name becomes the file
  // name, which the entries in PanelTemplates.json have to match, as "res:Hud" does for "Hud".
  void WriteScreen(const std::string& name, const std::string& config) {
    assets.Write("templates/" + name + ".json",
                 R"({"extends": "Popup", "components": {"FixtureScreen": {"config": )" + config + "}}}");
  }
};

/*
 * Exercises the stack of screens: their depths, the blocker that holds back taps while one opens,
 * covering and uncovering, closing and backdrops. Screens write their events into a string, which
 * shows the order of their life: awake, top, opening, opened, closing, closed. Push leaves a
 * screen in the middle of opening, while tests that use Open go on with a settled one. A popped
 * screen is destroyed later than it leaves the stack, so a test steps a frame before it expects a
 * reference to be empty.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/layout/panel.h"
#include "engine/ui/widgets/widget.h"
#include "tests/framework/ui/screens/screens_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using testing::ElementsAre;

std::pair<int, float> DepthAndZ(Ref<UIPanelController> screen) {
  return {screen->GetComponent<Panel>()->depth(), screen->transform().localPosition().z};
}

TEST_F(ScreensTest, ScreensStackAtRisingDepths) {
  const auto root = navigator().topPanel().As<FixtureScreen>();
  EXPECT_EQ(root->events, "awake top opening opened ");
  EXPECT_EQ(DepthAndZ(root), std::pair(55, -600.f));
  EXPECT_FALSE(navigator().hasOpenedPanel());

  // Each place adds 5 to the depth and moves 600 units nearer: 155 at -1200, 160 at -1800, 165 at
  // -2400. The static root stays apart at 55.
  const auto first = Push("option"), second = Push("hud"), third = Push("option");
  EXPECT_EQ(DepthAndZ(first), std::pair(155, -1200.f));
  EXPECT_EQ(DepthAndZ(third), std::pair(165, -2400.f));
  // The search runs from the top of the stack; passing true finds the lowest screen of that type.
  EXPECT_EQ(navigator().GetPanel("option"), third);
  EXPECT_EQ(navigator().GetPanel("option", true), first);
  EXPECT_EQ(navigator().GetPanel("STATIC", true), root);

  EXPECT_EQ(navigator().PopPanel(), third);
  EXPECT_EQ(navigator().topPanelType(), "hud");
  const auto fourth = Push("credits");
  // The popped screen has freed its place, so the next one gets the same depth and distance.
  EXPECT_EQ(DepthAndZ(fourth), std::pair(165, -2400.f));
  // The removed screens come back from the top down; the one that was asked for stays.
  EXPECT_THAT(navigator().PopToPanel("option"), ElementsAre(fourth, second));
  EXPECT_THAT(navigator().PopToRootPanel(), ElementsAre(first));
  // None of these screens got as far as opened, so popping them has to lift the blocker as well.
  EXPECT_FALSE(IsShown("Blocker"));
  Step();
  EXPECT_FALSE(first || second || third || fourth);
  EXPECT_THAT(Navigator::GetPanelHistoryLog(), testing::StartsWith("+$Root, +CommonBlocker, -CommonBlocker, +option"));

  EXPECT_EQ(navigator().PopPanel(), root);
  Step();
  // The root is gone too, and popping an empty stack is an error rather than an empty result.
  EXPECT_THROW(navigator().PopPanel(), std::logic_error);
}

TEST_F(ScreensTest, EveryScreenKeepsAPlaceOfItsOwnAndTheRootStays) {
  const auto root = navigator().rootPanel();
  const auto first = Push("option"), second = Push("hud");
  navigator().PopPanel(first);
  // The gap at 155 stays open. The new place counts on from the top screen at 160; counted by the
  // number of screens left, it would be 160 again and clash.
  const auto third = Push("credits");
  EXPECT_EQ(DepthAndZ(second), std::pair(160, -1800.f));
  EXPECT_EQ(DepthAndZ(third), std::pair(165, -2400.f));

  // A type that is not on the stack takes away everything above the root.
  EXPECT_THAT(navigator().PopToPanel("absent"), ElementsAre(third, second));
  EXPECT_EQ(navigator().topPanel(), root);
  EXPECT_EQ(navigator().topPanelType(), "STATIC");
  EXPECT_TRUE(IsShown("Root"));
  EXPECT_EQ(DepthAndZ(Push("option")), std::pair(155, -1200.f));
}

TEST_F(ScreensTest, ADynamicRootComesFromTheTableAndAMissingRootIsAnError) {
  LoadScene(R"({"objects": [{"name": "UI", "components": {"UiRoot": {},
    "UINavigationController": {"isDynamicRoot": true, "rootPanelType": "hud"}}}]})");
  EXPECT_EQ(DepthAndZ(navigator().rootPanel()), std::pair(155, -600.f));
  // Unlike a static root, a dynamic one counts as an opened panel. It also holds the first place
  // at 155, so the next screen gets 160.
  EXPECT_TRUE(navigator().hasOpenedPanel());
  Push("option");
  navigator().PopToRootPanel();
  EXPECT_EQ(DepthAndZ(Push("option")), std::pair(160, -1200.f));

  LoadScene(R"({"objects": [{"name": "UI", "components": {"UiRoot": {}, "UINavigationController": {}}}]})");
  EXPECT_EQ(TakeLog("No root panel found."), 1);
}

TEST_F(ScreensTest, TheBlockerTakesTapsUntilTheFirstAnimatorHasFinished) {
  int clicks = 0;
  Get<Button>("btnCorner").onClick.Add(Owner::Process(), [&] { ++clicks; });
  const auto screen = Push("hud");
  TapOn("btnCorner");
  StepSeconds(0.1);
  EXPECT_EQ(screen->events, "awake top opening ");
  EXPECT_TRUE(navigator().isOpenedBlocker());
  EXPECT_EQ(clicks, 0);

  // Opened follows the first animator alone: the blocker is lifted while Slow is still well short
  // of its full size.
  StepSeconds(0.15);
  EXPECT_EQ(screen->events, "awake top opening opened ");
  EXPECT_LT(Named("Slow").transform().localScale().x, 0.9f);
  TapOn("btnCorner");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScreensTest, AScreenOpensWhateverBecomesOfItsFirstChild) {
  // A hidden child would never finish; a hidden screen goes on once it is shown again.
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"awake ", "Window", false}, {"opening ", "Window", false}, {"opening ", "", true}};
  for (const auto& [event, path, waits] : cases) {
    FixtureScreen::hides = {event, path};
    const auto screen = Push("option");
    Settle();
    EXPECT_EQ(screen->hasOpened(), !waits) << event << path;
    EXPECT_EQ(IsShown("Blocker"), waits) << event << path;
    // A screen that was hidden takes up its opening here; one that has already opened must not
    // report it a second time.
    screen->Show();
    Settle();
    EXPECT_EQ(screen->events, "awake top opening opened ") << event << path;
    EXPECT_FALSE(IsShown("Blocker")) << event << path;
    PressBack();
    Settle();
    EXPECT_FALSE(screen) << event << path;
  }
  // The setting is static, so it would go on hiding parts of screens in later tests.
  FixtureScreen::hides = {};
}

TEST_F(ScreensTest, CoveredScreensHideAndComeBackWithTheBackKey) {
  const auto hud = Open("hud");
  EXPECT_TRUE(IsShown("Root"));
  EXPECT_FALSE(IsShown("btnPlay"));
  Open("credits");
  EXPECT_FALSE(IsShown("Root"));
  EXPECT_TRUE(IsShown("Hud"));

  PressBack();
  PressBack();  // the same screen is still closing
  Settle();
  EXPECT_EQ(navigator().topPanel(), hud);
  // The root was hidden when a second screen covered it, and it stays hidden until hud closes too.
  EXPECT_FALSE(IsShown("Root"));

  std::string eventsAtClose;
  // The events are copied inside the callback because the screen is destroyed afterwards. The type
  // added at the end shows that hud has already left the stack when onClose fires.
  hud->onClose.AddOnce(Owner::Process(), [&](bool) { eventsAtClose = hud->events + navigator().topPanelType(); });
  PressBack();
  Settle();
  EXPECT_EQ(eventsAtClose, "awake top opening opened top closing closed STATIC");
  EXPECT_TRUE(IsShown("btnPlay"));
  EXPECT_FALSE(IsShown("Secret"));

  // Only the root is left, so the back key now quits the application.
  PressBack();
  EXPECT_TRUE(application->hasQuit());
}

TEST_F(ScreensTest, AClosingScreenTakesNoInputAndRemovesOnlyItself) {
  const auto option = Open("option");
  TapOn("btnClose");
  // The screen is already closing, so this button must not push credits.
  TapOn("btnCredits");
  EXPECT_TRUE(option->willDispose());
  EXPECT_EQ(navigator().topPanel(), option);

  // The old screen finishes closing underneath the new one and must take only itself off the
  // stack.
  const auto credits = Open("credits");
  EXPECT_FALSE(option);
  EXPECT_EQ(navigator().topPanel(), credits);
  EXPECT_GT(Open("hud")->panelDepth(), credits->panelDepth());
  navigator().PopPanel();
  Step();
  TapOn("btnClose");
  Settle();
  EXPECT_FALSE(navigator().hasOpenedPanel());
  // With everything closed, counting starts again at the first place.
  EXPECT_EQ(Push("option")->panelDepth(), 155);
}

TEST_F(ScreensTest, ClosingAtAnyMomentOfTheOpeningLiftsTheBlocker) {
  for (const bool immediately : {false, true}) {
    for (const int frames : {0, 1, 5}) {
      const auto screen = Push("option");
      Step(frames);
      std::string events;
      screen->onClose.AddOnce(Owner::Process(), [&](bool) { events = screen->events; });
      screen->Close(immediately);
      // An immediate close leaves the stack within the call; otherwise the screen stays on it
      // until its closing animation is over.
      EXPECT_EQ(navigator().hasOpenedPanel(), !immediately);
      Settle();
      // Without a single frame the opening has not begun, so its event is missing.
      EXPECT_EQ(events, frames == 0 ? "awake top closing closed " : "awake top opening closing closed ");
      EXPECT_FALSE(IsShown("Blocker")) << immediately << frames;
    }
  }
}

TEST_F(ScreensTest, AHiddenScreenClosesAtOnce) {
  const auto option = Open("option"), credits = Open("credits");
  // Covered by credits, the screen is hidden and has no closing to show, so it is gone without a
  // frame passing.
  option->Close(false);
  EXPECT_FALSE(navigator().GetPanel("option"));
  EXPECT_EQ(navigator().topPanel(), credits);
}

TEST_F(ScreensTest, AScreenThatStartsItselfStaysUnseenAndBlockedUntilThen) {
  const auto screen = Open("shy");
  EXPECT_FALSE(IsShown("Window"));
  EXPECT_EQ(screen->GetComponent<Panel>()->alpha(), 0);
  // Going back must do nothing while the screen still waits for its own Open call.
  navigator().GoBack();
  EXPECT_EQ(navigator().topPanel(), screen);

  screen->Open();
  Settle();
  EXPECT_TRUE(IsShown("Window"));
  EXPECT_EQ(screen->GetComponent<Panel>()->alpha(), 1);
  EXPECT_FALSE(IsShown("Blocker"));
}

TEST_F(ScreensTest, TheBackdropLiesBehindTheScreenAndReportsTaps) {
  const auto screen = Open("option");
  EXPECT_EQ(Get<Widget>("Shade").size(), Vector2(1100, 1940));
  // Later screens lie at lower z, so a positive z puts the backdrop behind its own screen's
  // content.
  EXPECT_EQ(Named("Shade").transform().localPosition().z, 100);

  int presses = 0, clicks = 0;
  screen->CatchFallThroughTouchEvent({screen, [&] { ++presses; }}, false);
  // False reports the press and true the finished click, which is why only the press has counted
  // before the finger lifts.
  screen->CatchFallThroughTouchEvent({screen, [&] { ++clicks; }}, true);
  TouchDown({50, 50});
  EXPECT_EQ(std::pair(presses, clicks), std::pair(1, 0));
  TouchUp({50, 50});
  // An empty callback removes the press handler and leaves the one for clicks. The tap on the
  // corner then counts, but the tap on btnClose is taken by the button.
  screen->CatchFallThroughTouchEvent({}, false);
  TapOn("btnCorner");
  TapOn("btnClose");
  EXPECT_EQ(std::pair(presses, clicks), std::pair(1, 2));

  EXPECT_FALSE(navigator().PushPanel("option", PanelBackdropType::None)->transform().Find("Shade"));
  EXPECT_TRUE(navigator().PushPanel("hud", PanelBackdropType::Gray)->transform().Find("Shade"));
}

TEST_F(ScreensTest, RenderersFollowTheBackdropsQueue) {
  assets.Write("templates/Option.json", R"({"components": {"Panel": {},
      "FixtureScreen": {"config": {"backdropType": "Gray"}, "renderQueueModifiers": [null, "Model"]}},
    "children": [{"name": "Model", "components": {"RenderQueueModifier": {"type": "Back"}, "SpriteRenderer": {}}}]})");
  Open("option");
  // The null entry is reported and passed over; the model after it must still be handled.
  EXPECT_EQ(TakeLog("renderQueueModifiers[0] is NULL"), 1);
  // The backdrop's queue is optional and read below, so a picture is drawn first and two frames
  // let the model follow.
  Screenshot();
  Step(2);
  EXPECT_EQ(Get<SpriteRenderer>("Model").sharedMaterial()->renderQueue(), *Get<Widget>("Shade").renderQueue() - 1000);
}

TEST_F(ScreensTest, ATypeWithoutAScreenChangesNothing) {
  for (const std::string type : {"nonsense", "shade"}) {
    EXPECT_FALSE(navigator().PushPanel(type));
    // The rejected type is logged once, in quotes. The push must give up before it raises the
    // blocker or hides the root's buttons.
    EXPECT_EQ(TakeLog('"' + type + '"'), 1);
  }
  EXPECT_EQ(navigator().topPanel(), navigator().rootPanel());
  EXPECT_FALSE(IsShown("Blocker"));
  EXPECT_TRUE(IsShown("btnPlay"));
}

TEST_F(ScreensTest, TemplatesAreReadWhenNeededYetTheAssetCheckFindsFaults) {
  // This is not JSON, yet another screen can be pushed because its template does not touch this
  // one.
  assets.Write("templates/Credits.json", "not read unless it is pushed");
  EXPECT_TRUE(Push("option"));

  assets.Write("config/PanelTemplates.json", R"({"templates": [{"name": "pause", "template": "res:Paws"}]})");
  assets.Write("config/PanelBackdropTemplates.json", R"({"items": [{"key": "Gray"}, {"key": "Gray"}]})");
  // One check has to report all three faults, a missing template, a double key and an unreadable
  // file, and not stop at the first.
  EXPECT_FALSE(Catalogue::CheckAllData());
  EXPECT_EQ(TakeLog("template: nothing is called \"res:Paws\""), 1);
  EXPECT_EQ(TakeLog("Gray stands more than once"), 1);
  EXPECT_EQ(TakeLog("templates/Credits.json"), 1);
}

}  // namespace
}  // namespace Orvane

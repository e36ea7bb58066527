/*
 * Follows a change of scene through the curtain that hides it, along with the animators' delays
 * and the toasts. ChangeScene closes the curtain first, and the new scene loads behind a full
 * mask. The curtain then stays until OnInitializedScene is called, and that callback is answered
 * once the curtain is gone. Times are given in seconds and picked to fall in the middle of a
 * phase, so a changed animation length in the fixture's scene would move these checks.
 */
#include "engine/core/time.h"
#include "engine/ui/animators/value_animator.h"
#include "engine/ui/layout/panel.h"
#include "engine/ui/text/label.h"
#include "tests/framework/ui/screens/screens_test.h"

namespace Orvane {
namespace {

using namespace Engine;

TEST_F(ScreensTest, TheCurtainCoversAChangeOfScene) {
  int warnings = 0;
  navigator().onBeforeChangeScene.Add(Owner::Process(), [&] { ++warnings; });
  navigator().ChangeScene("Game", false);
  StepSeconds(0.15);
  EXPECT_EQ(Scene::name(), "TitleScene");
  EXPECT_NEAR(Get<Area>("Mask").alpha(), 0.5f, 0.1f);

  ASSERT_TRUE(StepUntil([] { return Scene::name() == "GameScene"; }, 0.25));
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(Navigator::scene()->ToString(),
            "name=Game, sceneName=GameScene, canGoBack=True, backScene=Title, useLoading=True");
  // Nobody has reported the scene as initialized yet, so the curtain must stay opaque however many
  // frames pass.
  for (const int frames : {0, 30}) {
    Step(frames);
    EXPECT_TRUE(IsShown("Curtain"));
    EXPECT_EQ(Get<Area>("Mask").alpha(), 1);
  }

  int arrivals = 0;
  // This call starts the closing; the arrival is counted only when the curtain has closed.
  navigator().OnInitializedScene({Owner::Process(), [&] { ++arrivals; }});
  StepSeconds(0.15);
  EXPECT_EQ(navigator().GetLoadingPanel()->state(), LoadingState::Closing);
  EXPECT_EQ(arrivals, 0);
  Settle();
  EXPECT_EQ(navigator().GetLoadingPanel()->state(), LoadingState::Closed);
  EXPECT_FALSE(IsShown("Curtain"));
  EXPECT_EQ(arrivals, 1);

  PressBack();
  EXPECT_EQ(Scene::name(), "TitleScene");
  EXPECT_EQ(Navigator::GetSceneHistoryLog(), "Game, Title");
}

TEST_F(ScreensTest, AChangeOfSceneEndsInTheNewSceneWhateverIsDoneWithTheCurtainMeanwhile) {
  const std::pair<std::string, std::function<void()>> meddlers[] = {
      {"started again", [] { navigator().OpenLoadingPanel(LoadingState::Opening, {}); }},
      {"shown at once", [] { navigator().OpenLoadingPanel(LoadingState::Opened, {}); }},
      {"turned back", [] { navigator().GetLoadingPanel()->Init(LoadingState::Closing, {}); }},
      {"switched off", [] { navigator().ToggleLoadingPanel(false); }},
  };
  for (const auto& [meddling, meddle] : meddlers) {
    LoadScene(kScene, "TitleScene");
    Settle();
    navigator().ChangeScene("Game", false);
    StepSeconds(0.1);
    // The curtain is only partly closed at this moment, so the change of scene still depends on it
    // and must not get lost.
    meddle();
    EXPECT_TRUE(StepUntil([] { return Scene::name() == "GameScene"; }, 0.5)) << meddling;
  }
}

TEST_F(ScreensTest, TheCurtainAnswersOnlyItsLastCaller) {
  std::string answered;
  navigator().OpenLoadingPanel(LoadingState::Opening, {Owner::Process(), [&] { answered += "first "; }});
  Step(3);
  // Opened answers within the call, without a frame in between. The first caller has been replaced
  // and is not answered even later.
  navigator().OpenLoadingPanel(LoadingState::Opened, {Owner::Process(), [&] { answered += "second "; }});
  EXPECT_EQ(answered, "second ");
  Settle();
  EXPECT_EQ(answered, "second ");
}

TEST_F(ScreensTest, AnAnimatorsDelayCountsFromEachOpening) {
  Get<ValueAnimator>("Mask").delay = 0.2f;
  for (int opening = 0; opening < 2; ++opening) {
    navigator().ToggleLoadingPanel(true);
    // 0.15 seconds are less than the delay of 0.2. Counted on from the first opening, the second
    // round would reach 0.3 and the mask would already show.
    StepSeconds(0.15);
    EXPECT_EQ(Get<Area>("Mask").alpha(), 0) << opening;
  }

  assets.Write("templates/Option.json", R"({"extends": "Popup",
    "components": {"FixtureScreen": {"config": {"manuallyStart": true}}}})");
  const auto screen = Push("option");
  screen->GetComponentInChildren<ValueAnimator>()->delay = 0.4f;
  StepSeconds(0.3);
  screen->Open();
  // Counted from Open, 0.4 of these 0.5 seconds are delay and the animation has hardly begun.
  // Counted from the push, 0.8 seconds would have passed.
  StepSeconds(0.5);
  EXPECT_FALSE(screen->hasOpened());
  Settle();
  EXPECT_TRUE(screen->hasOpened());
}

TEST_F(ScreensTest, AScreenNamedWithTheChangeOpensOnArrivalOnce) {
  navigator().ChangeScene("Title", "option", false);
  Step();
  EXPECT_TRUE(IsShown("Curtain"));
  Settle();
  EXPECT_EQ(navigator().topPanelType(), "option");
  EXPECT_FALSE(IsShown("Curtain"));
  EXPECT_FALSE(IsShown("Blocker"));

  // Coming to the same scene again must not bring back the screen that was named with the earlier
  // change.
  navigator().ChangeSceneToTitle(true);
  Settle();
  EXPECT_FALSE(navigator().hasOpenedPanel());
}

TEST_F(ScreensTest, AnUnknownSceneChangesNothing) {
  const Ref<Navigator> before = Navigator::instance();
  navigator().ChangeScene("Nowhere", false);
  Settle();
  // The old navigator is still alive, so the scene was not loaded anew.
  EXPECT_TRUE(before);
  EXPECT_EQ(Navigator::scene(), nullptr);
  EXPECT_EQ(Navigator::GetSceneHistoryCount(), 0);
}

TEST_F(ScreensTest, ToastsPushOlderOnesDownAndFadeAwayEvenWhilePaused) {
  assets.Write("templates/Toast.json", R"({"position": [0, -200, 0],
    "components": {"Label": {"anchor": "Top", "size": [400, 80]},
                   "FadingToast": {"lblMessage": ".", "height": 90, "duration": 1}}})");
  // With the time scale at 0, toasts can only fade if they run on unscaled time.
  Time::setTimeScale(0);
  navigator().ShowToastMessage("one", "Toast");
  const Ref<Label> first = Get<Label>("Toast");
  StepSeconds(0.7);
  navigator().ShowToastMessage("two", "Toast");
  // Both toasts carry the same name, so the newer one is taken as the last label in the container.
  const Ref<Label> second = Named("_Container").GetComponentsInChildren<Label>().back();
  EXPECT_EQ(Get<Panel>("_PanelToastMessage").depth(), 890);
  // The new toast takes the place at -200 and pushes the older one down by its height of 90.
  EXPECT_EQ(std::pair(first->offset().y, second->offset().y), std::pair(-290.f, -200.f));
  EXPECT_EQ(std::pair(first->alpha(), second->alpha()), std::pair(1.f, 0.f));

  // The first toast is now 1.5 seconds old and gone; the second is 0.8 seconds old, within its
  // duration of 1.
  StepSeconds(0.8);
  EXPECT_FALSE(first);
  EXPECT_EQ(second->text(), "two");
}

}  // namespace
}  // namespace Orvane

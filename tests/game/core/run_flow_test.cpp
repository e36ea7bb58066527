/*
 * Plays whole runs in the real scene with touches, button clicks, the back key and suspensions,
 * and checks the screen, scene and run state that follow. A test writes its assets, flags and
 * settings first, because Start and Enter load the scene with them, then plays to a chosen moment
 * and acts there. The game's state sits in singletons and statics, so the checks read it directly.
 * The analytics file in the data folder shows how often something was reported.
 */
#include "engine/core/read_file.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/controls/toggle.h"
#include "framework/state/events/event_bus.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/game_settings.h"
#include "tests/game/core/run_fixture.h"

using namespace Engine;
using namespace Orvane;

namespace {

// Twelve cells each way give a piece one corner in its middle and another where the next piece
// joins.
constexpr char kStraight[] = "uuuuuuuuuuuurrrrrrrrrrrr";

class RunFlowTest : public RunTest {
 protected:
  // Steps a frame before reading the file, then splits it at the text: two occurrences leave three
  // parts, which gives 2. A file that does not exist yet is read as empty.
  int CountReported(std::string_view text) {
    Step();
    return Split(ReadFile(data / "analytics.jsonl").value_or(""), text).size() - 1;
  }

  // Both the tutorial's track and the ordinary piece carry a tutorial sign, so a test can tell
  // whether signs outside the tutorial are left out. The assets and the flag have to be in place
  // before Start loads the scene.
  void StartTutorial() {
    assets.Write("data/tutorialInfo", "tutorial,1,12");
    assets.Write("data/tutorialTrack", Piece("uuuu?rrrruuuurrrruuuurrrr"));
    game().SetTutorialFlag(1);
    Start("uuu?uuuuuuuuurrrrrrrrrrrr");
  }

  // A failed ASSERT leaves only this helper, and the test that called it runs on.
  void WaitForSlowMotion() {
    ASSERT_TRUE(StepUntil([] { return Time::timeScale() == GameSettings::instance().tutorialTimeScale; }));
  }
};

TEST_F(RunFlowTest, OneDeathEndsTheRunOnce) {
  Start("uuuuXuuuuuuuurrrrrrrrrrrr");
  Die();
  // Time for a second death or a second screen to appear, if the first death had left anything
  // running.
  StepSeconds(3);
  EXPECT_EQ(TopScreen(), "game_result_before") << "too short a run for a continue";
  EXPECT_EQ(CountReported("PLAY_END"), 1);
  UINavigationController::instance()->PopPanel();
  EXPECT_EQ(TopScreen(), "STATIC");
}

TEST_F(RunFlowTest, OnlyAContinueRevivesTheRunnerAndOnlyOnce) {
  Start("uuuurrrruuuurrrruu_uurrrr");
  ASSERT_TRUE(PlayUntil([] { return runner().isDead(); }));
  const Vector3 diedAt = position();
  // Neither a suspension nor the back key may close the offer or move the runner. Only Continue
  // does, and the second death leads straight to the result.
  SuspendFor(5);
  PressBack();
  StepSeconds(5);
  EXPECT_EQ(TopScreen(), "game_continue");
  EXPECT_EQ(position(), diedAt);

  Continue();
  ASSERT_TRUE(PlayUntil([] { return TopScreen() != "STATIC"; }));
  EXPECT_EQ(TopScreen(), "game_result_before");
}

TEST_F(RunFlowTest, TheBackKeyPausesOnlyARunningRunner) {
  UseRoute(kStraight);
  Enter();
  // Presses back on each frame until the runner is ready, for 600 frames at most. The null test
  // comes first because runner() dereferences Game::character, which may not be set while the
  // scene loads.
  const auto hammerUntilRunning = [&] {
    for (int i = 0; i < 600 && !(Game::character && runner().ready()); ++i) {
      ASSERT_EQ(TopScreen(), "STATIC");
      PressBack();
    }
  };
  hammerUntilRunning();
  PressBack();
  ASSERT_EQ(TopScreen(), "pause");
  const Vector3 pausedAt = position();
  StepSeconds(2);
  // The second press closes the pause screen, but the runner stays where it was until the
  // countdown ends, and presses during that countdown must not pause again.
  PressBack();
  ASSERT_TRUE(StepUntil([] { return TopScreen() == "STATIC"; }));
  EXPECT_EQ(position(), pausedAt);
  hammerUntilRunning();
  EXPECT_TRUE(runner().ready());
}

TEST_F(RunFlowTest, TheBackKeyWaitsForTheCurtainAndQuitsTheFirstScene) {
  Scene::Load("Title");
  Step(3);
  // With the loading panel up the key does nothing; the same press quits once the panel is down.
  UINavigationController::instance()->ToggleLoadingPanel(true);
  PressBack();
  EXPECT_FALSE(application->hasQuit());
  UINavigationController::instance()->ToggleLoadingPanel(false);
  PressBack();
  EXPECT_TRUE(application->hasQuit());
}

TEST_F(RunFlowTest, ThePauseScreenSwitchesSettingsAndLeavesWithoutAnOffer) {
  // Music is switched off before the scene loads, so the pause screen has to show a setting that
  // it did not change itself.
  game().ToggleBGM();
  Start(kStraight);
  ASSERT_TRUE(PlayUntilDistance(10));
  Click("btnPause");
  Click("btnSFX");
  EXPECT_FALSE(game().Value<bool>(DataKey::SETTING_USE_SFX));
  EXPECT_FALSE(game().Value<bool>(DataKey::SETTING_USE_BGM));
  EXPECT_FALSE(Scene::Find("btnBGM")->GetComponent<Toggle>()->value());

  Click("btnExit");
  StepSeconds(5);
  EXPECT_EQ(TopScreen(), "game_result_before");
  EXPECT_FALSE(runner().ready());
}

TEST_F(RunFlowTest, ASuspensionAtAnyMomentEndsInOneCountdownAndAGoodRun) {
  UseRoute(kStraight);
  Enter();
  // Thirty suspensions, seven frames apart, fall at different points of the loading and the
  // countdown. If one of them let the countdown run on, the runner would be ready too early.
  for (int i = 0; i < 30; ++i) {
    SuspendFor(1);
    Step(7);
    ASSERT_FALSE(Game::character && runner().ready());
  }
  ASSERT_TRUE(PlayUntil([] { return runner().actState() == CharacterActionState::SuperJump; }));
  Step(20);
  const Vector3 inFlight = position();
  // Just short of the 601 seconds that lead to the title in
  // ALongSuspensionLeadsToATitleAtFullSpeed, so the run must still be there, held in the middle of
  // its leap.
  SuspendFor(599);
  StepSeconds(1);
  EXPECT_EQ(position(), inFlight);
  EXPECT_TRUE(PlayUntil([] { return game().GetLevel() == 2; }));
}

TEST_F(RunFlowTest, AReleaseDuringAPauseDoesNotSwallowTheNextTap) {
  Start(kStraight);
  TouchDown({360, 400});
  StepSeconds(0.8);
  // The finger goes down before the suspension and comes up during it. A jump count of 1 then
  // shows that the next tap was taken as a new touch and as a first jump.
  SuspendFor(1);
  TouchUp({360, 400});
  ASSERT_TRUE(StepUntil([] { return runner().ready(); }));
  TapScreen();
  EXPECT_EQ(runner().jumpCount(), 1);
}

TEST_F(RunFlowTest, TheTutorialSlowsDownUntilATapWhichThenActs) {
  StartTutorial();
  EXPECT_FALSE(game().UseTutorialBlock());
  // This finger is already down when the lesson begins, so lifting it must not count as the
  // answer; slow motion still has to come.
  TouchDown({360, 400});
  ASSERT_TRUE(StepUntil([] { return Game::isStartedTutorial; }));
  TouchUp({360, 400});
  WaitForSlowMotion();
  SuspendFor(1);
  ASSERT_TRUE(StepUntil([] { return runner().ready(); }));
  // The countdown after a suspension must give back the lesson's slow motion, not full speed.
  EXPECT_LT(Time::timeScale(), 0.5f);

  TapScreen();
  // The road turns from "u" to "r" at the sign, so index 2 shows that the tap turned the runner
  // besides ending the slow motion.
  EXPECT_EQ(runner().GetDirectionIndex(), 2);
  EXPECT_TRUE(PlayUntil([] { return game().GetLevel() == 1; }));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(CountReported("TUTORIAL_START"), 1) << "other pieces' tutorial signs are left out";
}

TEST_F(RunFlowTest, QuickAndSlowLearnersAlikeSurviveTheShippedTutorial) {
  // Seconds between being asked and tapping.
  for (const double reaction : {0.0, 0.4, 0.8, 1.2}) {
    game().SetTutorialFlag(1);
    Enter();
    const auto isThrough = [] { return Game::character && -position().x >= game().tutorialInfo->length - 1; };
    const auto isAsked = [] { return Game::isStartedTutorial || (Game::character && runner().currSign()); };
    // Stops at each lesson or sign, waits and taps, until the runner is within a metre of the
    // tutorial's end. If StepUntil times out the loop ends too, and the check below it fails.
    while (StepUntil([&] { return isThrough() || isAsked(); }) && !isThrough()) {
      StepSeconds(reaction);
      TapScreen();
      ASSERT_FALSE(runner().willDie() || runner().isDead()) << reaction;
    }
    EXPECT_TRUE(isThrough()) << reaction;
  }
}

TEST_F(RunFlowTest, AContinueClosesTheLessonThatTheRunnerDiedIn) {
  // Without this the death would come too early in the run for a continue to be offered.
  GameSettings::instance().continueMinDistance = 0;
  StartTutorial();
  ASSERT_TRUE(StepUntil([] { return runner().isDead(); }, 30));
  Die();
  Continue();
  EXPECT_EQ(Time::timeScale(), 1);
  // A lesson left open would take this tap for its answer; a closed one lets it jump.
  TapScreen();
  EXPECT_EQ(runner().jumpCount(), 1);
}

TEST_F(RunFlowTest, ALongSuspensionLeadsToATitleAtFullSpeed) {
  StartTutorial();
  ASSERT_TRUE(StepUntil([] { return Game::isStartedTutorial; }));
  SuspendFor(601);
  StepSeconds(2);
  EXPECT_EQ(Scene::name(), "Title");
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Game::track);
}

// A scene change may come at any moment, and nothing that the run has set going acts in the next scene.
TEST_F(RunFlowTest, WhatARunHasSetGoingEndsWithItsScene) {
  Start("uuuurrrruuuurrrruu_uurrrr");
  ASSERT_TRUE(PlayUntil([] { return runner().isDead(); }));
  Die();
  ASSERT_EQ(TopScreen(), "game_continue");
  UINavigationController::instance()->PopPanel();
  // No frame passes between the continue and the change of scene, so whatever the continue sets
  // going is still under way when the title loads.
  EventBusSystem::EventBus::Dispatch(InGameEventType::GameContinue);
  UINavigationController::instance()->ChangeSceneToTitle(false);
  StepSeconds(3);
  EXPECT_EQ(Scene::name(), "Title");
  EXPECT_EQ(TopScreen(), "STATIC");
}

TEST_F(RunFlowTest, TheTitleReadsThePiecesBeforeAnyRunNeedsThem) {
  UseRoute(kStraight);
  assets.Write("data/tutorialInfo", "tutorial,1,12");
  assets.Write("data/tutorialTrack", Piece("uuuu?rrrruuuurrrruuuurrrr"));
  Scene::Load("Title");
  StepSeconds(5);
  // A piece that has been read leaves a copy in the data folder, so the copies show that the title
  // did the reading.
  for (const char* copy : {"map/drawn", "tutorialTrack"}) EXPECT_TRUE(Files::Exists(data / copy)) << copy;
}

TEST_F(RunFlowTest, BadPiecesArePassedOver) {
  // Group 1 has one piece without a file and one without start and end records, so the run has to
  // fall back on group 2. The good piece also names a template that does not exist, which costs it
  // only that object.
  assets.Write("data/tracks", "@1:|missing,1,12|unmarked,1,12@2:|good,1,12");
  assets.Write("data/map/unmarked", "@2|!4:1|0|0");
  assets.Write("data/map/good", Piece(kStraight) + "@9|nowhere|-12,0,12|0");
  assets.Write("data/tutorialTrack", "");
  game().SetTutorialFlag(1);
  Enter();
  ASSERT_TRUE(StepUntil([] { return Game::character && runner().ready(); }));
  // Two worlds use the same pieces repeatedly, yet each fault may be logged only once.
  EXPECT_TRUE(PlayUntil([] { return game().GetLevel() == 2; }));
  for (const char* file : {"map/missing:", "map/unmarked:", "tutorialTrack:", "nowhere"})
    EXPECT_EQ(TakeLog(file), 1) << file;
}

TEST_F(RunFlowTest, WithNoUsablePieceTheGameReturnsToTheTitle) {
  assets.Write("data/tracks", "@1:|missing,1,12");
  Enter();
  EXPECT_TRUE(StepUntil([] { return Scene::name() == "Title"; }));
  EXPECT_EQ(TakeLog("map/missing:"), 1);
  EXPECT_EQ(TakeLog("no usable track piece"), 1);
}

TEST_F(RunFlowTest, StartUpShrinksDenseScreensAndReportsAStaleTouchOnce) {
  host.options.size = {1440, 2960};
  Scene::Load("Title");
  Step();
  // Both sides shrink by the same factor: 1440 * 0.75 = 1080 and 2960 * 0.75 = 2220.
  EXPECT_EQ(host.requestedResolution, (ScreenSize{1080, 2220}));

  Log::Warning("Stale touch warning");
  // Fingers 0 to 9 fill a memory of ten messages, and 10 pushes out 0, so the last 0 is reported
  // again while the repeated 10 is not.
  for (const int finger : {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 0}) Log::Error("Stale touch {0}.", finger);
  TakeLog("Stale touch");
  EXPECT_EQ(CountReported("Stale touch warning"), 0);
  // One report may hold the text more than once, so the counts are compared with this one instead
  // of with 1. The full stop keeps finger 1 apart from finger 10.
  const int once = CountReported("Stale touch 5.");
  EXPECT_GT(once, 0);
  EXPECT_EQ(CountReported("Stale touch 10."), once);
  EXPECT_EQ(CountReported("Stale touch 0."), 2 * once) << "it had left the last ten";
}

}  // namespace

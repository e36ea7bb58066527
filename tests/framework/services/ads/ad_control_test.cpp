#include "framework/services/ads/ad_control.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/services/ads/local_ad_sdk.h"
#include "framework/services/ads/ad_service_editor.h"
#include "tests/support/answers.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace Orvane {
namespace {

using Showing = LocalAdSdk::Showing;

class AdControlTest : public EngineTest {
 protected:
  static AdControl& ads() { return AdControl::instance(); }

  void Init(int frames = 5) {
    ads().Init({{"APP_ID", "app"}, {"BANNER", "b"}, {"INTERSTITIAL", "i"}, {"VIDEO", "v"}}, false);
    Step(frames);
  }

  LocalAdSdk& sdk = LocalAdSdk::instance();
  Answers<bool> results;
};

TEST_F(AdControlTest, AnswersFalseAtOnceUninitialisedOrOffline) {
  ads().ShowRewardVideo(results);
  ads().ShowBanner(true);
  host.online = false;
  Init();
  ads().ShowInterstitial(results);
  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_TRUE(ads().isInited());
  EXPECT_FALSE(ads().available());
  EXPECT_TRUE(sdk.loadedUnits.empty());
}

TEST_F(AdControlTest, EveryShowingAnswersOnceAndFetchesTheNextAdvert) {
  // The events come in frame 1 and are handled one a frame; a reward is looked for every six frames after the close.
  const struct {
    const char* unit;
    Showing showing;
    float rewardDelay;
    bool result;
    int frames;
  } cases[] = {
      {"i", Showing::Watched, 0, true, 2},          {"i", Showing::Fails, 0, false, 1},
      {"v", Showing::Watched, 0, true, 2},          {"v", Showing::Fails, 0, false, 1},
      {"v", Showing::RewardedLate, 0.2f, true, 14}, {"v", Showing::RewardedLate, 0.7f, false, 32},
      {"v", Showing::Skipped, 0, false, 32},
  };
  Init();
  EXPECT_EQ(sdk.applicationId, "app");
  for (const auto& [unit, showing, rewardDelay, result, frames] : cases) {
    SCOPED_TRACE(Format("{0} {1}", unit, showing));
    sdk.showing = showing;
    sdk.rewardDelay = rewardDelay;
    sdk.loadedUnits = sdk.shownUnits = {};
    results.clear();
    *unit == 'i' ? ads().ShowInterstitial(results) : ads().ShowRewardVideo(results);
    Step(frames - 1);
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_THAT(sdk.loadedUnits, ElementsAre(unit));
    StepSeconds(2);
    EXPECT_THAT(results, ElementsAre(result));
    EXPECT_THAT(sdk.shownUnits, ElementsAre(unit));
  }
}

TEST_F(AdControlTest, ARequestWaitsForItsAdvertToLoadOrFail) {
  sdk.hasAdverts = false;
  Init();
  ads().ShowRewardVideo(results);
  StepSeconds(1);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(sdk.loadedUnits, ElementsAre("i", "v", "v", "v"));

  sdk.hasAdverts = sdk.answers.isHeld = true;
  ads().ShowRewardVideo(results);
  StepSeconds(30);
  EXPECT_EQ(results.size(), 1);
  sdk.answers.isHeld = false;
  StepSeconds(1);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_THAT(sdk.shownUnits, ElementsAre("v"));
}

TEST_F(AdControlTest, NoRequestGoesUnanswered) {
  Init(0);
  ads().ShowInterstitial(results);
  ads().ShowInterstitial(results);
  ads().FetchAll();
  EXPECT_THAT(results, ElementsAre(false, false));

  ads().ShowInterstitial({Owner::Process(), [&](bool) { ads().ShowInterstitial(results); }});
  StepSeconds(1);
  EXPECT_THAT(results, ElementsAre(false, false, true));
  EXPECT_THAT(sdk.shownUnits, ElementsAre("i", "i"));
}

TEST_F(AdControlTest, TheBannerWaitsForItsDeadlineUnlessItIsHiddenFirst) {
  Init();
  ads().SetFirstBannerDelay(10);
  ads().ShowBanner(false);
  ads().ShowBanner(false);
  StepSeconds(9);
  EXPECT_FALSE(ads().isVisibleBanner());
  StepSeconds(1);
  EXPECT_TRUE(ads().isVisibleBanner());
  EXPECT_THAT(sdk.loadedUnits, ElementsAre("i", "v", "b"));

  ads().SetFirstBannerDelay(10);
  ads().ShowBanner(true);
  ads().HideBanner(false);
  StepSeconds(11);
  EXPECT_EQ(sdk.bannersOnScreen, 0);
}

TEST_F(AdControlTest, TheBannerComesBackAfterHidingButNotAfterNoAds) {
  Init();
  for (const bool destroy : {false, true, false}) {
    ads().ShowBanner(false);
    Step(2);
    EXPECT_TRUE(ads().isVisibleBanner() && sdk.bannersOnScreen == 1);
    ads().HideBanner(destroy);
    EXPECT_TRUE(!ads().isVisibleBanner() && sdk.bannersOnScreen == 0);
  }
  EXPECT_THAT(sdk.loadedUnits, ElementsAre("i", "v", "b", "b"));

  ads().ShowBanner(false);
  ads().SetNoAdsPurchased(true);
  ads().ShowBanner(true);
  Step(2);
  EXPECT_EQ(sdk.bannersOnScreen, 0);
}

TEST_F(AdControlTest, TheEditorsServiceSucceedsAfterHalfARealSecond) {
  AdServiceEditor editor;
  editor.Init({}, false);
  Time::setTimeScale(0);
  editor.SetFirstBannerDelay(1);
  editor.ShowBanner(false);
  editor.ShowRewardVideo(results);
  StepSeconds(0.4);
  EXPECT_TRUE(results.empty() && !editor.isVisibleBanner());
  StepSeconds(0.6);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_TRUE(editor.isVisibleBanner());
}

}  // namespace
}  // namespace Orvane

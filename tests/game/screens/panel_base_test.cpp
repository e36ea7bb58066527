/*
 * Tests panel behaviour on a small hand-written scene instead of the game's own: when the banner
 * shows, how a refused sign-in cleans up, and how the tutorial pages turn. SetUp writes the
 * templates, starts the engine and loads a scene whose navigation controller begins with a plain
 * panel. The tests then push and pop panels by the names registered here.
 */
#include "game/screens/panel_base.h"

#include "app/tumbo.h"
#include "engine/scene/scene.h"
#include "engine/services/ads/local_ad_sdk.h"
#include "engine/services/social/local_game_services.h"
#include "engine/ui/controls/button.h"
#include "framework/services/ads/ad_control.h"
#include "game/core/data/game_data.h"
#include "game/core/services/social_helper.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using namespace Orvane;

namespace {

class PanelBaseTest : public EngineTest {
 protected:
  void SetUp() override {
    RegisterAllClasses();
    UseBakedAssets();
    assets.Write("templates/Plain.json", R"({"components": {"Panel": {}, "PanelBase": {}}})");
    assets.Write("templates/Banner.json", R"({"components": {"Panel": {}, "PanelBase": {"showBannerAd": true}}})");
    assets.Write("templates/Pages.json", R"({
      "components": {"Panel": {}, "PanelTutorial": {"btnNext": "Next", "btnPlay": "Play", "pages": ["One", "Two"]}},
      "children": [{"name": "One"}, {"name": "Two"}, {"name": "Next", "components": {"Widget": {}, "Button": {}}},
                   {"name": "Play", "components": {"Widget": {}, "Button": {}}}]})");
    // The sign-in screen borrows the plain template, so its test covers only how the screen is
    // opened and closed, not what it looks like.
    assets.Write("config/PanelTemplates.json", R"({"templates": [{"name": "plain", "template": "res:Plain"},
      {"name": "banner", "template": "res:Banner"}, {"name": "social_login", "template": "res:Plain"},
      {"name": "tutorial", "template": "res:Pages"}]})");
    StartEngine();
    LoadScene(R"({"objects": [{"name": "UI", "layer": "UI",
      "components": {"UiRoot": {}, "UINavigationController": {"blockerPanel": "Blocker"}},
      "children": [{"extends": "Plain"}, {"name": "Blocker", "active": false, "components": {"Panel": {}}}]}]})");
    Step(3);
  }

  static UINavigationController& navigator() { return *UINavigationController::instance(); }

  // Returns the total number of banners on screen ten frames after the change, not the difference
  // that the change made.
  int BannersAfter(FunctionRef<void()> change) {
    change();
    Step(10);
    return LocalAdSdk::instance().bannersOnScreen;
  }
};

TEST_F(PanelBaseTest, TheBannerFollowsTheTopScreenUntilItIsBoughtAway) {
  GameData::instance().ToggleNoAds(false);
  EXPECT_EQ(BannersAfter([] { AdControl::instance().Init({{"APP_ID", "app"}, {"BANNER", "b"}}, false); }), 0);
  EXPECT_EQ(BannersAfter([] { navigator().PushPanel("banner"); }), 1);
  EXPECT_EQ(BannersAfter([] { navigator().PushPanel("plain"); }), 0);
  // Popping the plain panel uncovers the banner panel pushed two steps earlier, so the count goes
  // from 0 back to 1.
  EXPECT_EQ(BannersAfter([] { navigator().PopPanel(); }), 1);
  GameData::instance().SetPurchasedNoAds();
  EXPECT_EQ(BannersAfter([] { navigator().PushPanel("banner"); }), 0);
}

TEST_F(PanelBaseTest, ARefusedSignInLeavesNeitherItsScreenNorTheBlocker) {
  LocalGameServices::instance().acceptsSignIn = false;
  SocialHelper::OpenLeaderboard(navigator());
  // Both are expected at once, before a single frame has run; the three seconds below give the
  // refusal time to close them.
  EXPECT_EQ(navigator().topPanelType(), "social_login");
  EXPECT_TRUE(navigator().isOpenedBlocker());
  StepSeconds(3);
  EXPECT_FALSE(navigator().hasOpenedPanel());
  EXPECT_FALSE(navigator().isOpenedBlocker());
}

TEST_F(PanelBaseTest, TheInstructionsOfferPlayOnTheirLastPage) {
  // Joins the names that Scene::Find returns, in this fixed order, so the first page reads
  // "OneNext" and the last "TwoPlay".
  const auto shown = [] {
    std::string names;
    for (const char* name : {"One", "Two", "Next", "Play"}) names += Scene::Find(name) ? name : "";
    return names;
  };
  navigator().PushPanel("tutorial");
  EXPECT_EQ(shown(), "OneNext");
  Scene::Find("Next")->GetComponent<Button>()->onClick.Fire();
  EXPECT_EQ(shown(), "TwoPlay");
}

}  // namespace

/*
 * Runs the real game and checks that captions standing in pairs get one font size and stay on one
 * line in each language the game lists. Settle waits until a screen is on top and takes input,
 * because ExpectOneSizeThatFits looks its paths up under whatever panel is on top when it is
 * called.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/text/language_settings.h"
#include "game/core/data/game_data.h"
#include "tests/game/game_test.h"

using namespace Engine;

namespace {

// Labels that stand side by side show one size of lettering in every language, and each fits in its place.
class LabelSizesTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StepUntil([&] { return Scene::name() == "Title" && !game.isBlocked(); }));
  }

  void Settle(std::string_view screen) {
    ASSERT_TRUE(game.StepUntil([&] { return game.topScreen() == screen && !game.isBlocked(); }, 60))
        << "waited for " << screen << " under " << game.topScreen();
  }

  // The labels at these paths under the top screen.
  void ExpectOneSizeThatFits(const std::vector<std::string>& paths) {
    const Transform& screen = Orvane::UINavigationController::instance()->topPanel()->transform();
    for (const std::string& language : Orvane::LanguageSettings::GetLanguageCodes()) {
      Orvane::LanguageSettings::SetLanguageCode(language);
      game.Step(2);
      std::vector<float> sizes;
      for (const std::string& path : paths) {
        const Ref<Transform> found = screen.Find(path);
        ASSERT_TRUE(found) << path;
        Label& label = *found->GetComponent<Label>();
        const TextLayout& layout = label.layout();
        sizes.push_back(layout.fontSize());
        EXPECT_EQ(layout.lines().size(), 1) << language << ": " << label.text();
        EXPECT_LE(layout.size().x, label.width()) << language << ": " << label.text();
      }
      // Sizes are compared exactly with the first one, so the list needs at least one path. Sizes
      // of 24 and 24 pass, while 24 and 22 fail and name the language.
      EXPECT_THAT(sizes, testing::Each(sizes.front())) << language;
    }
  }
};

TEST_F(LabelSizesTest, ThePricesOfTheCharacterShopAndOfTheContinueOffer) {
  ASSERT_TRUE(game.Click("btnInven"));
  Settle("character_select");
  ExpectOneSizeThatFits({"Shop/DrawCaption", "Shop/VideoCaption"});
  ExpectOneSizeThatFits({"Shop/btnCoin/Text", "Shop/btnAd/Text"});

  // The checks above leave the last listed language set, so "en" is put back before the run.
  Orvane::LanguageSettings::SetLanguageCode("en");
  ASSERT_TRUE(game.StartRun());
  game.autopilot.emplace();
  ASSERT_TRUE(game.StepUntil([] { return GameData::instance().GetDistance() > 20; }, 120));
  // Nobody steers from here on, so the runner falls and the offer comes up.
  game.autopilot.reset();
  Settle("game_continue");
  ExpectOneSizeThatFits({"Window/btnCoin/Text", "Window/btnAd/Text"});
}

}  // namespace

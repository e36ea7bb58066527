/*
 * Opens a list of screens one after another over the title, once per offered language, and
 * searches the visible texts for untranslated keys. The language is set before the first screen is
 * pushed, and each screen is popped before the next, so texts found belong to the title or to the
 * screen named in the trace.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/text/language_settings.h"
#include "game/core/data/game_data.h"
#include "game/screens/buy/reward_feedback_panels.h"
#include "game/screens/characters/gatcha.h"
#include "game/screens/characters/gatcha_feedback_panels.h"
#include "tests/game/game_test.h"
#include "tests/game/offered_languages.h"

using namespace Engine;

namespace {

class ScreenTextsTest : public GameTest, public testing::WithParamInterface<std::string> {};

std::vector<std::string> LanguageCodes() {
  std::vector<std::string> codes;
  for (const OfferedLanguage& language : OfferedLanguages()) codes.push_back(language.code);
  return codes;
}

// The code becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest, testing::ValuesIn(LanguageCodes()),
                         [](const auto& info) { return info.param; });

// Every screen, the ones that nothing opens included, once it has opened over the title: each label it shows is
// translated, and none is a key that the table lacks.
TEST_P(ScreenTextsTest, EveryScreenShowsOnlyTranslatedText) {
  ASSERT_TRUE(game.StepUntil([&] { return Scene::name() == "Title" && !game.isBlocked(); }));
  Orvane::LanguageSettings::SetLanguageCode(GetParam());
  GameData::instance().IncrCoin(100, false);
  GameData::instance().BuyGatcha(false);  // for the screens that show the drawn character
  Orvane::UINavigationController& screens = *Orvane::UINavigationController::instance();
  const std::vector<std::string> titleTexts = VisibleTexts();

  for (const char* type : {"ad_video", "social_login", "complete_buy", "product_restored", "option", "review",
                           "credits", "character_select", "feedback_buy", "feedback_gatcha", "feedback_gatcha_more",
                           "feedback_reward", "feedback_reward_more", "tutorial"}) {
    SCOPED_TRACE(type);
    const auto screen = screens.PushPanel(type);
    // The cast gives null for other kinds of screen, so only the matching ones are filled in,
    // before any frame runs.
    if (const auto reward = screen.As<PanelFeedbackReward>()) reward->Init(20);
    if (const auto reward = screen.As<PanelFeedbackRewardMore>()) reward->Init(5);
    if (const auto drawn = screen.As<DrawnCharacterPanel>()) drawn->Init(Gatcha::CoinProduct());
    EXPECT_TRUE(game.StepUntil([&] { return game.topScreen() == type && !game.isBlocked(); }, 5));
    game.Step(40);
    const std::vector<std::string> texts = VisibleTexts();
    // Without more texts than the bare title has, the search below could pass without seeing one
    // label of the screen.
    EXPECT_GT(texts.size(), titleTexts.size());
    for (const std::string& text : texts) EXPECT_EQ(text.find('@'), std::string::npos) << text;
    // Pops until the title's own screen is left, which also closes anything the tested screen
    // opened itself.
    while (game.screens().size() > 1) {
      screens.PopPanel();
      game.Step(60);
    }
  }
}

}  // namespace

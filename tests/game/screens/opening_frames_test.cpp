#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/runner/character_model.h"
#include "game/screens/buy/widget_product_buy.h"
#include "tests/game/game_test.h"

using namespace Engine;

namespace {

// The screens that follow a death are whole while they open: nothing on them waits for the opening to end.
class OpeningFramesTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StepUntil([&] { return Scene::name() == "Title" && !game.isBlocked(); }));
  }

  // Runs beyond the distance that a continue needs, and falls.
  void Die() {
    ASSERT_TRUE(game.StartRun());
    game.autopilot.emplace();
    ASSERT_TRUE(game.StepUntil([] { return GameData::instance().GetDistance() > 20; }, 120));
    game.autopilot.reset();
  }

  // Calls `look` after every frame in which that screen is on top and still opening, until it has opened.
  // Answers how many frames that was.
  int WhileOpening(std::string_view screen, const std::function<void(Orvane::UIPanelController&)>& look) {
    int frames = 0;
    game.afterFrame = [&] {
      if (game.topScreen() != screen || !game.isBlocked()) return;
      ++frames;
      look(*Orvane::UINavigationController::instance()->topPanel());
    };
    EXPECT_TRUE(game.StepUntil([&] { return game.topScreen() == screen && !game.isBlocked(); }, 60))
        << "waited for " << screen << " under " << game.topScreen();
    game.afterFrame = {};
    return frames;
  }

  // The texts of the labels on a button of the screen.
  static std::string TextsOn(const Orvane::UIPanelController& screen, std::string_view button) {
    std::string texts;
    for (const Ref<WidgetProductBuy>& widget : screen.GetComponentsInChildren<WidgetProductBuy>()) {
      if (widget->name() != button) continue;
      for (const Ref<Label>& label : widget->GetComponentsInChildren<Label>()) texts += label->text();
    }
    return texts;
  }
};

TEST_F(OpeningFramesTest, TheOfferShowsItsPricesAndTheResultItsCharacterFromTheirFirstFrames) {
  Die();

  std::vector<std::string> coinPrices, videoPrices;
  const int offerFrames = WhileOpening("game_continue", [&](const Orvane::UIPanelController& offer) {
    coinPrices.push_back(TextsOn(offer, "btnCoin"));
    videoPrices.push_back(TextsOn(offer, "btnAd"));
  });
  EXPECT_GT(offerFrames, 5);
  EXPECT_EQ(coinPrices, std::vector<std::string>(offerFrames, "10"));
  EXPECT_EQ(videoPrices, std::vector<std::string>(offerFrames, "Free"));

  game.Back();
  int framesWithCharacter = 0;
  const int resultFrames = WhileOpening("game_result", [&](const Orvane::UIPanelController& result) {
    const std::vector<Ref<CharacterModel>> shown = result.GetComponentsInChildren<CharacterModel>();
    framesWithCharacter += shown.size() == 1 && shown[0]->IsPlaying(CharacterAnimationType::Cry);
  });
  EXPECT_GT(resultFrames, 5);
  EXPECT_EQ(framesWithCharacter, resultFrames);
}

}  // namespace

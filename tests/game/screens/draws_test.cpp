/*
 * Checks that drawing a character charges the right price and shows up in the carousel. Every test
 * starts on the title with 1000 coins added. One raises the price after a result slot has been set
 * up and looks at what a click then costs; the other makes a paid and a free draw in a row and
 * compares the carousel with the owned characters.
 */
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "framework/services/achievement/achieve_control.h"
#include "framework/services/ads/ad_control.h"
#include "game/core/constants.h"
#include "game/core/services/achieve_helper.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/characters/character_select_list.h"
#include "game/screens/result/result_slot_character.h"
#include "tests/game/screens/menu_fixture.h"

using namespace Engine;
using namespace Orvane;

namespace {

class DrawTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    EnterTitle();
    game().IncrCoin(1000, false);
  }

  // As the character screen counts a draw for coins.
  static void CountDraw() {
    // The count is flushed before the price is reset, and the price read afterwards is expected to
    // be higher.
    auto& counters = Achievement::AchieveControl::instance();
    counters.Incr(DefineAchieveKeys::CAT_GATCHA, DefineAchieveKeys::ACT_GATCHA_COIN, "", false, 1, false);
    counters.Flush();
    game().ResetGatchaPrice();
  }
};

TEST_F(DrawTest, AResultSlotChargesThePriceOfTheMomentAfterADrawElsewhere) {
  game().ResetGatchaPrice();
  const int firstPrice = game().GetGatchaPrice();
  auto& slot = Spawn(R"({"extends": "UI/Slots/Character"})", navigator().topPanel()->transform());
  slot.GetComponent<ResultSlotCharacter>()->Init();

  CountDraw();
  const int price = game().GetGatchaPrice();
  // Unless the price has risen, the charge couldn't tell the current price from the one at Init.
  ASSERT_GT(price, firstPrice);
  // Init isn't run again, so Reload alone has to bring the slot up to date.
  slot.GetComponent<ResultSlotCharacter>()->Reload();
  slot.GetComponentInChildren<WidgetProductBuy>()->Click();
  EXPECT_EQ(game().savedCoins(), 1000 - price);
  EXPECT_TRUE(WaitForTop("feedback_gatcha"));
}

// The screen's own draw is paid for and then followed, on its feedback screen, by a free one for a video.
TEST_F(DrawTest, ThePaidAndTheFreeCharacterAreBothUnlockedInTheCarousel) {
  // With all of these owned beforehand, a character that is new to the player has to come from
  // outside this list.
  for (const CatalogueEntry& entry : Constants::PELKOS) {
    game().AddCharacter(GameData::GetCharacterId(entry.modelId, CharacterCategory::Pelko));
  }
  AdControl::instance().Init({{"APP_ID", "app"}, {"VIDEO", "video"}}, false);
  Open(PanelType::CHARACTER_SELECT);
  const std::vector<int> before = game().GetTumbos();

  OnTop<WidgetProductBuy>("btnCoin")->Click();
  ASSERT_TRUE(WaitForTop(PanelType::FEEDBACK_GATCHA));
  // The free draw ends on another panel type, so the wait below can't be met by the paid draw's
  // screen.
  OnTop<WidgetProductBuy>("btnAd")->Click();
  ASSERT_TRUE(WaitForTop(PanelType::FEEDBACK_GATCHA_MORE));
  OnTop<Button>("btnClose")->onClick.Fire();
  ASSERT_TRUE(WaitForTop(PanelType::CHARACTER_SELECT));

  // Relies on new characters being appended: with three owned before, the paid draw is at index 3
  // and the free one at 4.
  const std::vector<int> drawn(game().GetTumbos().begin() + before.size(), game().GetTumbos().end());
  ASSERT_EQ(drawn.size(), 2u);
  const Ref<CharacterSelectList> carousel = Scene::FindObjectOfType<CharacterSelectList>();
  for (const int modelId : drawn) EXPECT_TRUE(carousel->GetItemData(modelId)->open) << modelId;
  // The later draw must have the focus, not the paid one before it.
  EXPECT_EQ(carousel->GetFocusedItemData()->id, drawn[1]);
}

}  // namespace

#include "tools/monkey/ledger.h"

#include "engine/core/math.h"
#include "framework/state/events/event_bus.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "tests/game/game_test.h"
#include "tools/monkey/violation.h"

namespace {

class LedgerTest : public GameTest {
 protected:
  // Steps until `isOver`, checking the books after every frame; the first violation, or empty.
  std::string PlayUntil(Engine::FunctionRef<bool()> isOver, double seconds) {
    try {
      EXPECT_TRUE(game.StepUntil([&] { return ledger.Check(), isOver(); }, seconds));
    } catch (const Violation& violation) {
      return violation.what();
    }
    return {};
  }

  Ledger ledger;
};

// Coins are earned by touching them, and the books balance whatever effects are asked for meanwhile.
TEST_F(LedgerTest, CoinsCountAsTheRunnerTakesThemNotAsTheirEffectIsAsked) {
  ASSERT_TRUE(game.StartRun());
  game.autopilot.emplace();
  int frames = 0;
  const auto spuriousEffects = [&] {
    // The coin's sound and sparkle, with no coin taken: a coin's presentation is not what earns it.
    if (++frames % 30 == 0 && Game::character) {
      Orvane::EventBusSystem::EventBus::Dispatch(InGameEffectType::GetCoin, Game::character->transform().position());
    }
    return frames == 15 * 60;
  };
  EXPECT_EQ(PlayUntil(spuriousEffects, 20), "");
  game.autopilot.reset();
  const auto isOver = [&] {
    if (game.topScreen() == "game_continue") game.Back();
    return game.topScreen() == "game_result";
  };
  EXPECT_EQ(PlayUntil(isOver, 60), "");
  EXPECT_GT(GameData::instance().savedCoins(), 0);
}

}  // namespace

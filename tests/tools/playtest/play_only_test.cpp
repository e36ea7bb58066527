/*
 * Checks that PlayOnly limits the track to the named pieces, and that a later call replaces the
 * earlier choice instead of narrowing it.
 */
#include <gmock/gmock.h>

#include "game/core/game.h"
#include "game/core/track/track_builder.h"
#include "tests/game/game_test.h"

namespace {

using PlayOnlyTest = GameTest;

TEST_F(PlayOnlyTest, EveryWorldIsMadeOfTheNamedPiecesAlone) {
  // One unknown name makes the call throw, even beside a known one.
  EXPECT_THROW(game.PlayOnly({"brook", "nowhere"}), std::invalid_argument);
  game.PlayOnly({"brook", "moat"});
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(game.StartRun());
    for (const TrackInfo& piece : Game::track->pieces()) EXPECT_THAT(piece.id, testing::AnyOf("brook", "moat"));
  }
  game.PlayOnly({"finale"});  // from all the pieces again
  ASSERT_TRUE(game.StartRun());
  EXPECT_EQ(Game::track->pieces().front().id, "finale");
}

}  // namespace

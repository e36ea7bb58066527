#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/track/track_info.h"
#include "tests/game/game_test.h"

// The ids of every shipped piece, in order.
std::vector<std::string> PieceIds();

// A game whose worlds can be made of chosen pieces.
class PieceFixture : public GameTest {
 protected:
  void SetUp() override;

  // From now on every world is made of these pieces alone.
  void UseOnly(const std::set<std::string>& ids);

  void StartTutorial();

  std::vector<TrackInfo> allPieces;
};

/*
 * Compares the running game with what earlier calls remembered, and throws at the first rule that
 * is broken. The blocked time adds up from frame to frame, so Check has to run once a frame.
 */
#include "tools/monkey/invariants.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "tools/monkey/violation.h"
#include "tools/playtest/driver/session.h"

using namespace Engine;

namespace {

// Longer than any animation, and than the latest answer of a service.
constexpr double kLongestBlock = 15;

}  // namespace

void Invariants::Check() {
  Require(Session::errorCount() == 0, "an error was logged");
  CheckRunner();
  CheckBlocker();
  CheckProgress();
  ledger_.Check();
}

void Invariants::CheckRunner() {
  const Ref<CharacterControl> runner = Game::character;
  if (!runner || (!runner->isDead() && game_.topScreen() == "STATIC")) return heldAt_.reset();
  const Vector3 position = runner->transform().position();
  // With no place held yet, value_or compares the position with itself, so the first held frame
  // passes and just records it.
  Require(position == heldAt_.value_or(position), "the runner moved while {0}",
          runner->isDead() ? "dead" : "under a screen");
  heldAt_ = position;
}

void Invariants::CheckBlocker() {
  blockedFor_ = game_.isBlocked() ? blockedFor_ + Time::unscaledDeltaTime() : 0;
  Require(blockedFor_ < kLongestBlock, "the blocker or the curtain stayed up");
}

void Invariants::CheckProgress() {
  const GameData& data = GameData::instance();
  Require(data.savedDistanceMax() >= best_, "the best distance shrank from {0} to {1}", best_, data.savedDistanceMax());
  best_ = data.savedDistanceMax();
  const std::vector<int>& owned = data.GetCharacters();
  // The old list has to be a prefix of the new one: after {1, 2}, {1, 2, 3} passes, while {1, 3}
  // and {2, 1} fail.
  Require(std::ranges::mismatch(owned_, owned).in1 == owned_.end(), "a character was lost");
  owned_ = owned;
}

#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "tools/monkey/ledger.h"

class Session;

// What must be true after every frame, whatever the player does.
class Invariants {
 public:
  explicit Invariants(const Session& game) : game_(game) {}

  // Throws Violation.
  void Check();

  const Ledger::Tally& tally() const { return ledger_.tally(); }

 private:
  void CheckRunner();
  void CheckBlocker();
  void CheckProgress();

  const Session& game_;
  Ledger ledger_;
  std::optional<Engine::Vector3> heldAt_;  // where the runner is, while it is dead or under a screen
  double blockedFor_ = 0;
  int best_ = 0;
  std::vector<int> owned_;
};

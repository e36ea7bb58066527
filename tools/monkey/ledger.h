#pragma once

#include <cstddef>

#include "engine/core/object.h"
#include "game/core/run_events.h"

// Accounts for every coin, character and continue from what can be seen to happen, without asking the game's economy.
class Ledger : public Engine::Object {
 public:
  // How far the game got.
  struct Tally {
    int runs = 0, continues = 0, draws = 0;
  };

  Ledger();
  ~Ledger();

  const Tally& tally() const { return tally_; }

  // After every frame. Throws Violation.
  void Check();

 private:
  void OnEvent(InGameEventType event);
  void Listen();
  void WatchTheRunner();

  // Each takes what it explains off the change of the balance.
  void ExplainDraw(int& change);
  void ExplainContinue(int& change);
  void ExplainIncome(int& change);
  void RedeemVideo(const char* forWhat);

  Engine::Handle scene_, runner_;
  int coins_ = 0, giftDueAt_ = 0;
  size_t characters_ = 0;
  int carried_ = 0;  // collected in this run, and not yet in the balance
  int continues_ = 0;
  int videosRedeemed_ = 0;
  Tally tally_;
};

#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane::Achievement {

// Counts what the player does, and knows which achievements that has unlocked.
//
// A counter is chosen by a category, an action and a name, of which the last two may be empty. With `matchAll` only
// that exact counter is meant; without it, so is every broader one that AchieveItems defines. With `checkUnlock` a
// change answers the achievements that it unlocked and flushes the store; without it, it answers none.
class AchieveControl : public SingletonMB<AchieveControl> {
 public:
  void Init();
  void Flush();
  void Clear();

  // The most exact first.
  const std::vector<int>& GetAvailableHashes(std::string_view category, std::string_view action, std::string_view name);

  int Get(int itemId) const;
  int GetByHash(int hash) const;
  // The most exact counter's value; -1 when none is defined.
  int Get(std::string_view category, std::string_view action, std::string_view name, bool matchAll);

  std::vector<int> Set(std::string_view category, std::string_view action, std::string_view name, bool matchAll,
                       int progress, bool checkUnlock);
  std::vector<int> Incr(std::string_view category, std::string_view action, std::string_view name, bool matchAll,
                        int amount, bool checkUnlock);

  // Unlike Get's, this `itemId` is the counter's hash.
  std::vector<int> Set(int itemId, int progress, bool checkUnlock);
  std::vector<int> Incr(int itemId, int amount, bool checkUnlock);

  // Unlocked since the last check. Flushes the store.
  std::vector<int> GetNewUnlockedAchieveIds();

  // 0 for an unknown achievement.
  int GetReward(int id) const;

 private:
  std::vector<int> SelectHashes(std::string_view operation, std::string_view category, std::string_view action,
                                std::string_view name, bool matchAll);

  std::vector<int> unlockedAchieveIds_;
  std::map<int, std::vector<int>> availableHasheLookup_;
};

}  // namespace Orvane::Achievement

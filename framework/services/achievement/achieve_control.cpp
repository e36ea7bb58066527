/*
 * Maps a category, action and name to counter hashes, changes those counters in AchieveStore and
 * reports which achievements became unlocked. The text overloads pick hashes through SelectHashes
 * and hand each one to the overload that takes a hash. Unlocks are found by comparing the current
 * list from AchieveSettings with the one remembered from the last check, so Init has to run first
 * to set that starting point.
 */
#include "framework/services/achievement/achieve_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/services/achievement/achieve_items.h"
#include "framework/services/achievement/achieve_settings.h"
#include "framework/services/achievement/achieve_store.h"
#include "framework/services/achievement/achieve_util.h"

namespace Orvane::Achievement {
namespace {

using AchieveUtil::MakeAchieveItemHash;

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

void Append(std::vector<int>& list, const std::vector<int>& more) { list.insert(list.end(), more.begin(), more.end()); }

}  // namespace

void AchieveControl::Init() {
  // Loaded before the unlocked list is taken, because the unlock conditions are judged by the
  // stored counter values.
  AchieveStore::Load();
  unlockedAchieveIds_ = AchieveSettings::instance().GetUnlockedAchieveIds();
}

void AchieveControl::Flush() { AchieveStore::Flush(); }
void AchieveControl::Clear() { AchieveStore::Clear(); }

const std::vector<int>& AchieveControl::GetAvailableHashes(std::string_view category, std::string_view action,
                                                           std::string_view name) {
  const int fullHash = MakeAchieveItemHash(category, action, name);
  // The full hash is the key of the lookup, and a result is kept even when it is empty, so items
  // defined later are not seen for a combination already asked for. References handed out stay
  // valid as the map grows.
  const auto [entry, isNew] = availableHasheLookup_.try_emplace(fullHash);
  std::vector<int>& hashes = entry->second;
  if (!isNew) return hashes;

  // Runs from exact to broad: all three texts, then category with action, category with name, and
  // category alone. When the action or name is empty some of these coincide, and the Contains
  // check keeps a counter from being listed, and so changed, twice.
  for (const int hash : {fullHash, MakeAchieveItemHash(category, action), MakeAchieveItemHash(category, {}, name),
                         MakeAchieveItemHash(category)}) {
    if (AchieveItems::instance().IsExistsHash(hash) && !Contains(hashes, hash)) hashes.push_back(hash);
  }
  return hashes;
}

std::vector<int> AchieveControl::SelectHashes(std::string_view operation, std::string_view category,
                                              std::string_view action, std::string_view name, bool matchAll) {
  // Finding no counter is logged only for an exact match; the broader search just returns an empty
  // list.
  if (!matchAll) return GetAvailableHashes(category, action, name);
  const int hash = MakeAchieveItemHash(category, action, name);
  if (AchieveItems::instance().IsExistsHash(hash)) return {hash};
  Engine::Log::Error(
      "[ORVANE::AchieveControl] {0}:: hashes.Count={1} , category={2} , action={3} , name={4} , matchAll={5}",
      operation, 0, category, action, name, matchAll);
  return {};
}

int AchieveControl::Get(int itemId) const {
  const AchieveItem* item = AchieveItems::instance()[itemId];
  // Turns the item's id into its hash, which is the key that the store uses. An unknown id reads
  // as 0, not as the -1 of the text overload.
  return item ? GetByHash(item->hash) : 0;
}

int AchieveControl::GetByHash(int hash) const { return AchieveStore::Get(hash); }

int AchieveControl::Get(std::string_view category, std::string_view action, std::string_view name, bool matchAll) {
  const std::vector<int> hashes = SelectHashes("Get", category, action, name, matchAll);
  // The front is the most exact counter, owing to the order in GetAvailableHashes.
  return hashes.empty() ? -1 : GetByHash(hashes.front());
}

std::vector<int> AchieveControl::Set(std::string_view category, std::string_view action, std::string_view name,
                                     bool matchAll, int progress, bool checkUnlock) {
  std::vector<int> unlocked;
  for (const int hash : SelectHashes("Set", category, action, name, matchAll)) {
    // With checkUnlock every counter gets its own check and flush, so the result lists unlocks in
    // the order of the changes.
    Append(unlocked, Set(hash, progress, checkUnlock));
  }
  return unlocked;
}

std::vector<int> AchieveControl::Incr(std::string_view category, std::string_view action, std::string_view name,
                                      bool matchAll, int amount, bool checkUnlock) {
  std::vector<int> unlocked;
  for (const int hash : SelectHashes("Incr", category, action, name, matchAll)) {
    Append(unlocked, Incr(hash, amount, checkUnlock));
  }
  return unlocked;
}

std::vector<int> AchieveControl::Set(int itemId, int progress, bool checkUnlock) {
  // Written before the check, which would otherwise judge the old value.
  AchieveStore::Set(itemId, progress);
  return checkUnlock ? GetNewUnlockedAchieveIds() : std::vector<int>();
}

std::vector<int> AchieveControl::Incr(int itemId, int amount, bool checkUnlock) {
  AchieveStore::Incr(itemId, amount);
  return checkUnlock ? GetNewUnlockedAchieveIds() : std::vector<int>();
}

std::vector<int> AchieveControl::GetNewUnlockedAchieveIds() {
  // The remembered list is replaced, not extended. With {1, 2} before and {2, 3} now, only 3 is
  // reported, and 1 would be reported again if it were unlocked later.
  const auto before = std::exchange(unlockedAchieveIds_, AchieveSettings::instance().GetUnlockedAchieveIds());
  std::vector<int> fresh;
  for (const int id : unlockedAchieveIds_) {
    if (!Contains(before, id) && !Contains(fresh, id)) fresh.push_back(id);
  }
  Flush();
  return fresh;
}

int AchieveControl::GetReward(int id) const {
  const AchieveSetting* setting = AchieveSettings::instance()[id];
  return setting ? setting->rewardId : 0;
}

}  // namespace Orvane::Achievement

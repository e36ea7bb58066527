/*
 * Holds the counters in one file-level vector that is searched by hash from the front, and
 * converts them to stored text and back. Load replaces the whole vector, so changes made since the
 * last Flush are lost. Reading never adds a counter, while Set and Incr do.
 */
#include "framework/services/achievement/achieve_store.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "framework/services/pair_list.h"
#include "framework/state/store/encrypted_prefs.h"
#include "framework/state/store/safe_values.h"

namespace Orvane::Achievement {
namespace {

struct Counter {
  int hash;
  SafeInt value;
};

// In the order in which they were loaded or created, which the stored text keeps.
std::vector<Counter> store;

SafeInt* Find(int hash) {
  const auto found = std::ranges::find(store, hash, &Counter::hash);
  return found != store.end() ? &found->value : nullptr;
}

// The reference points into the vector, so it holds only until another counter is added.
SafeInt& FindOrCreate(int hash) {
  SafeInt* found = Find(hash);
  return found ? *found : store.emplace_back(Counter{hash, SafeInt()}).value;
}

}  // namespace

void AchieveStore::Load() {
  Clear();
  for (const auto& [key, value] : PairList::Parse(EncryptedPrefs::GetString(ACHIEVE_STORE))) {
    // A key that is not an integer is skipped.
    if (const std::optional<int> hash = Engine::ParseInt(key)) Set(*hash, value);
  }
}

void AchieveStore::Flush() {
  std::vector<PairList::Pair> pairs;
  for (const auto& [hash, value] : store) pairs.push_back({std::to_string(hash), value.Get()});
  EncryptedPrefs::SetString(ACHIEVE_STORE, PairList::Text(pairs));
}

// The stored text stays as it is until the next Flush.
void AchieveStore::Clear() { store.clear(); }

bool AchieveStore::Has(int hash) { return Find(hash) != nullptr; }
int AchieveStore::Get(int hash) { return Has(hash) ? Find(hash)->Get() : 0; }
int AchieveStore::Set(int hash, int progress) { return FindOrCreate(hash).Reset(progress); }
int AchieveStore::Incr(int hash, int amount) { return FindOrCreate(hash).Incr(amount); }

}  // namespace Orvane::Achievement

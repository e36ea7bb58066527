/*
 * Decides which achievements are unlocked by comparing stored counters with targets. A property
 * finds its counter's hash through AchieveItems and reads the value from AchieveStore, and a
 * setting combines its properties. Counter values are read anew each time, while hashes, totals
 * and the table of ids are remembered after first use.
 */
#include "framework/services/achievement/achieve_settings.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "framework/services/achievement/achieve_items.h"
#include "framework/services/achievement/achieve_store.h"

using namespace Engine;

namespace Orvane::Achievement {
namespace {

template <class Member>
int WrappingSum(const std::vector<AchieveProperty>& properties, Member member) {
  // Summed unsigned because signed overflow is undefined: 2147483647 + 1 comes out as -2147483648.
  uint32_t sum = 0;
  for (const AchieveProperty& property : properties) sum += std::invoke(member, property);
  return static_cast<int>(sum);
}

}  // namespace

void AchieveProperty::Describe(Fields<AchieveProperty>& fields) {
  fields.Add("itemId", &AchieveProperty::itemId)
      .Add("condition", &AchieveProperty::condition)
      .Add("target", &AchieveProperty::target);
}

int AchieveProperty::hash() const {
  // Zero means not found yet, so an unknown item is looked up again on each call and gives 0
  // meanwhile.
  if (hash_ == 0) {
    if (const AchieveItem* item = AchieveItems::instance()[itemId]) hash_ = item->hash;
  }
  return hash_;
}

int AchieveProperty::current() const { return AchieveStore::Get(hash()); }

bool AchieveProperty::isActive() const {
  switch (condition) {
    case AchieveCondition::Greater: return current() > target;
    case AchieveCondition::GreaterOrEquals: return current() >= target;
    case AchieveCondition::Less: return current() < target;
    case AchieveCondition::LessOrEquals: return current() <= target;
    case AchieveCondition::Equals: return current() == target;
  }
  // Reached only by a value outside the enum, which never counts as met.
  return false;
}

void AchieveSetting::Describe(Fields<AchieveSetting>& fields) {
  fields.Add("id", &AchieveSetting::id)
      .Add("relatedProperties", &AchieveSetting::relatedProperties)
      .Add("rewardId", &AchieveSetting::rewardId)
      .Add("description", &AchieveSetting::description);
}

// All conditions must hold; a setting without properties is therefore unlocked.
bool AchieveSetting::isUnlocked() const { return std::ranges::all_of(relatedProperties, &AchieveProperty::isActive); }

int AchieveSetting::current() const { return WrappingSum(relatedProperties, &AchieveProperty::current); }

int AchieveSetting::total() const {
  // -1 marks a total not yet summed. Once stored it is not renewed, even if a target changes.
  if (total_ == -1) total_ = WrappingSum(relatedProperties, &AchieveProperty::target);
  return total_;
}

float AchieveSetting::progress() const {
  // Avoids dividing by zero, as when there are no properties. Below, the ratio is not limited to
  // 1: 15 of 10 gives 1.5.
  if (total() == 0) return isUnlocked() ? 1 : 0;
  return static_cast<float>(current()) / static_cast<float>(total());
}

void AchieveSettings::PrepareTable() {
  table_.clear();
  for (size_t place = 0; place < items.size(); ++place) {
    const int id = items[place].id;
    // emplace keeps the existing entry, so the first achievement with an id wins and later ones
    // are only logged.
    if (!table_.emplace(id, place).second) Log::Error("AchieveSettings has two achievements with the id {0}.", id);
  }
}

const AchieveSetting* AchieveSettings::operator[](int achieveId) {
  // Built on first use. Places in items are stored, so the table has to be prepared again if items
  // is reordered or shortened.
  if (table_.empty()) PrepareTable();
  const auto found = table_.find(achieveId);
  return found != table_.end() ? &items.at(found->second) : nullptr;
}

std::vector<int> AchieveSettings::ids() {
  std::vector<int> all;
  for (size_t place = 0; place < items.size(); ++place) {
    // Passes over repeated ids, whose lookup leads to the first entry: 5, 7, 5 gives 5, 7.
    if ((*this)[items[place].id] == &items[place]) all.push_back(items[place].id);
  }
  return all;
}

std::vector<int> AchieveSettings::IdsWhereUnlockedIs(bool isUnlocked) const {
  std::vector<int> found;
  for (const AchieveSetting& setting : items) {
    // Unlike ids(), this tests every entry, so an id that occurs twice can be listed twice.
    if (setting.isUnlocked() == isUnlocked) found.push_back(setting.id);
  }
  return found;
}

}  // namespace Orvane::Achievement

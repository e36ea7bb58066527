#pragma once

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane::Achievement {

enum class AchieveCondition { Greater, GreaterOrEquals, Less, LessOrEquals, Equals };

// One condition over one counter. A counter that AchieveItems does not define stands at 0.
class AchieveProperty {
 public:
  static void Describe(Engine::Fields<AchieveProperty>& fields);

  int hash() const;
  int current() const;
  bool isActive() const;

  int itemId = 0;
  AchieveCondition condition = AchieveCondition::Greater;
  int target = 0;

 private:
  mutable int hash_ = 0;
};

// One achievement: it is unlocked while all of its conditions hold.
class AchieveSetting {
 public:
  static void Describe(Engine::Fields<AchieveSetting>& fields);

  AchieveSetting() = default;
  AchieveSetting(int id, std::vector<AchieveProperty> relatedProperties, int rewardId)
      : id(id), relatedProperties(std::move(relatedProperties)), rewardId(rewardId) {}

  bool isUnlocked() const;

  // The sums of the counters and of the targets, and their ratio. With a total of 0, progress is 1 or 0 by isUnlocked.
  int current() const;
  int total() const;
  float progress() const;

  int id = 0;
  std::vector<AchieveProperty> relatedProperties;
  int rewardId = 0;
  std::string description;

 private:
  mutable int total_ = -1;
};

class AchieveSettings : public SingletonSO<AchieveSettings> {
 public:
  static void Describe(Engine::Fields<AchieveSettings>& fields) { fields.Add("items", &AchieveSettings::items); }

  // Needed again after `items` has changed. A repeated id is logged, and its first achievement counts.
  void PrepareTable();

  // Null for an unknown id.
  const AchieveSetting* operator[](int achieveId);

  // In the order of `items`.
  std::vector<int> ids();
  std::vector<int> GetUnlockedAchieveIds() const { return IdsWhereUnlockedIs(true); }
  std::vector<int> GetLockedAchieveIds() const { return IdsWhereUnlockedIs(false); }

  std::vector<AchieveSetting> items;

 private:
  std::vector<int> IdsWhereUnlockedIs(bool isUnlocked) const;

  std::map<int, size_t> table_;  // places in `items`
};

}  // namespace Orvane::Achievement

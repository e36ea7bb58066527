#pragma once

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane::Achievement {

enum class AchievePropertyType { Count, Flag };

// The definition of one counter.
struct AchieveItem {
  static void Describe(Engine::Fields<AchieveItem>& fields);

  AchieveItem() = default;
  AchieveItem(int id, std::string category, std::string action = {}, std::string name = {});

  // Fails unless the hash is that of the texts, since the counter could otherwise never be found.
  void Read(const Engine::DataNode& node);

  int id = 0;
  int hash = 0;
  AchievePropertyType type = AchievePropertyType::Count;
  std::string category;
  bool hasAction = false;
  std::string action;
  bool hasName = false;
  std::string name;
};

// The counters that exist. A search gives the first that matches, or null.
class AchieveItems : public SingletonSO<AchieveItems> {
 public:
  static void Describe(Engine::Fields<AchieveItems>& fields) { fields.Add("items", &AchieveItems::items); }

  bool IsExists(int itemId) const { return Get(itemId) != nullptr; }
  bool IsExistsHash(int hash) const { return GetByHash(hash) != nullptr; }

  const AchieveItem* Get(int itemId) const { return Find(&AchieveItem::id, itemId); }
  const AchieveItem* operator[](int itemId) const { return Get(itemId); }
  const AchieveItem* GetByHash(int hash) const { return Find(&AchieveItem::hash, hash); }

  std::vector<AchieveItem> items;

 private:
  const AchieveItem* Find(int AchieveItem::*field, int value) const;
};

}  // namespace Orvane::Achievement

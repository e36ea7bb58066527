/*
 * Holds three separate lists of texts, filled through the Describe functions, and lets a caller
 * ask whether a text is in one of them.
 */
#pragma once

#include "framework/foundation/singletons/singleton_so.h"
#include "framework/services/achievement/achieve_items.h"

namespace Orvane::Achievement {

// For whoever authors counters: the texts that they may be made of.
class AchievePropertyKeys : public SingletonSO<AchievePropertyKeys> {
 public:
  struct CategoryKey {
    static void Describe(Engine::Fields<CategoryKey>& fields);

    AchievePropertyType type = AchievePropertyType::Count;
    std::string category;
  };

  struct ActionKey {
    static void Describe(Engine::Fields<ActionKey>& fields);

    // Kept as texts, with no link to the CategoryKey entries; IsExistsAction does not consult
    // them.
    std::vector<std::string> categories;
    std::string action;
  };

  struct NameKey {
    static void Describe(Engine::Fields<NameKey>& fields);

    // Only the name is matched by IsExistsName, never desc.
    std::string name, desc;
  };

  static void Describe(Engine::Fields<AchievePropertyKeys>& fields);

  // These check one text each, not whether a combination exists as a counter; AchieveItems answers
  // that.
  bool IsExistsCategory(std::string_view category) const;
  bool IsExistsAction(std::string_view action) const;
  bool IsExistsName(std::string_view name) const;

  std::vector<CategoryKey> categories;
  std::vector<ActionKey> actions;
  std::vector<NameKey> names;
};

}  // namespace Orvane::Achievement

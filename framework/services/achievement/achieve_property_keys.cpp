/*
 * Describes the lists of permitted categories, actions and names to the engine's field reader, and
 * answers whether a text is in one of them. Each question scans its own list for an exact,
 * case-sensitive match, and an empty list answers false.
 */
#include "framework/services/achievement/achieve_property_keys.h"

#include <algorithm>

using namespace Engine;

namespace Orvane::Achievement {

void AchievePropertyKeys::CategoryKey::Describe(Fields<CategoryKey>& fields) {
  fields.Add("type", &CategoryKey::type).Add("category", &CategoryKey::category);
}

void AchievePropertyKeys::ActionKey::Describe(Fields<ActionKey>& fields) {
  fields.Add("categories", &ActionKey::categories).Add("action", &ActionKey::action);
}

void AchievePropertyKeys::NameKey::Describe(Fields<NameKey>& fields) {
  fields.Add("name", &NameKey::name).Add("desc", &NameKey::desc);
}

void AchievePropertyKeys::Describe(Fields<AchievePropertyKeys>& fields) {
  fields.Add("categories", &AchievePropertyKeys::categories)
      .Add("actions", &AchievePropertyKeys::actions)
      .Add("names", &AchievePropertyKeys::names);
}

bool AchievePropertyKeys::IsExistsCategory(std::string_view category) const {
  return std::ranges::count(categories, category, &CategoryKey::category) > 0;
}

bool AchievePropertyKeys::IsExistsAction(std::string_view action) const {
  // Looks at the action text alone; the categories listed beside it play no part, so true does not
  // mean that the action suits a given category.
  return std::ranges::count(actions, action, &ActionKey::action) > 0;
}

bool AchievePropertyKeys::IsExistsName(std::string_view name) const {
  return std::ranges::count(names, name, &NameKey::name) > 0;
}

}  // namespace Orvane::Achievement

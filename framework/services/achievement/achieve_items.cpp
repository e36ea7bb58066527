/*
 * Defines the counters and finds them by id or hash. The hash is always worked out from the
 * category, action and name by AchieveUtil: the constructor computes it, and Read compares the
 * loaded one with it.
 */
#include "framework/services/achievement/achieve_items.h"

#include <algorithm>

#include "engine/core/format.h"
#include "framework/services/achievement/achieve_util.h"

using namespace Engine;

namespace Orvane::Achievement {

void AchieveItem::Describe(Fields<AchieveItem>& fields) {
  fields.Add("id", &AchieveItem::id)
      .Add("hash", &AchieveItem::hash)
      .Add("type", &AchieveItem::type)
      .Add("category", &AchieveItem::category)
      .Add("hasAction", &AchieveItem::hasAction)
      .Add("action", &AchieveItem::action)
      .Add("hasName", &AchieveItem::hasName)
      .Add("name", &AchieveItem::name);
}

// Members are initialised in the order of their declaration, so the hash and both flags are taken
// from the texts before these are moved away. Reordering the fields could break that.
AchieveItem::AchieveItem(int id, std::string category, std::string action, std::string name)
    : id(id),
      hash(AchieveUtil::MakeAchieveItemHash(category, action, name)),
      category(std::move(category)),
      hasAction(!action.empty()),
      action(std::move(action)),
      hasName(!name.empty()),
      name(std::move(name)) {}

void AchieveItem::Read(const DataNode& node) {
  // Fills the fields named in Describe first, since the check below needs the loaded texts.
  TypeOf<AchieveItem>().Read(this, node, nullptr);
  const int expected = AchieveUtil::MakeAchieveItemHash(category, action, name);
  if (hash != expected) node.Fail(Format("the hash of these texts is {0}", expected));
}

const AchieveItem* AchieveItems::Find(int AchieveItem::*field, int value) const {
  const auto found = std::ranges::find(items, value, field);
  // Points into the vector, so the result is valid only until items is changed.
  return found != items.end() ? &*found : nullptr;
}

}  // namespace Orvane::Achievement

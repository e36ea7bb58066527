/*
 * Builds a table from effect type to template on waking, with a pool for each, and spawns from it
 * on events until the object is destroyed.
 */
#include "game/core/effects/in_game_vfx.h"

#include "framework/foundation/pools/object_pool.h"
#include "framework/state/events/event_bus_extension.h"

using namespace Engine;
using namespace Orvane;

void InGameVFX::EffectItemEntry::Describe(Fields<EffectItemEntry>& fields) {
  fields.Add("key", &EffectItemEntry::key).Add("value", &EffectItemEntry::value);
  fields.Add("poolSize", &EffectItemEntry::poolSize);
}

void InGameVFX::Wake() {
  for (const EffectItemEntry& item : items) {
    // The first entry for a key wins; a repeated key or an empty template gets no pool.
    if (item.value && table.emplace(item.key, item.value).second) ObjectPool::CreatePool(item.value, item.poolSize);
  }
  EventBusSystem::EventBusExtension::BindUntilDestroy(sceneObject(), {this, &InGameVFX::OnEvent});
}

void InGameVFX::OnEvent(InGameEffectType e, const std::any& pos) {
  // A type without an entry is ignored before the cast, which throws unless pos holds a Vector3.
  if (const auto found = table.find(e); found != table.end())
    ObjectPool::Spawn(found->second, std::any_cast<Vector3>(pos));
}

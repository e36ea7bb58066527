#pragma once

#include "framework/foundation/scene/component_extension.h"

namespace Orvane {
namespace SceneObjectExtension {

using ComponentExtension::Get;
using ComponentExtension::GetAll;
using ComponentExtension::GetComponentInParent;
using ComponentExtension::GetFirst;
using ComponentExtension::GetOrAddComponent;
using ComponentExtension::Has;

// Both go by the object's own flag.
inline void ToggleActive(ObjectRef object, bool active) {
  if (object->activeSelf() != active) object->SetActive(active);
}
inline void ToggleActive(ObjectRef object) { object->SetActive(!object->activeSelf()); }

// A selection shows item `index` alone (`onlyOne`), a progress all items up to it; `reversed` shows the others.
constexpr bool IsItemShown(int item, int index, bool onlyOne, bool reversed) {
  return (onlyOne ? item == index : item <= index) != reversed;
}

void ToggleItems(const auto& items, int index, bool onlyOne = true, bool reversed = false) {
  for (int i = 0; i < std::ssize(items); ++i) ToggleActive(items[i], IsItemShown(i, index, onlyOne, reversed));
}

// Of the object and its active descendants.
void SetLayer(ObjectRef object, int layer);

}  // namespace SceneObjectExtension

// A behaviour stands for its object in all of these.
namespace BehaviourExtension = SceneObjectExtension;

}  // namespace Orvane

#pragma once

#include "framework/foundation/scene/object_ref.h"

// Finding components, from a scene object or from any component of it.
namespace Orvane::ComponentExtension {

template <class T>
Engine::Ref<T> Get(ObjectRef object) {
  return object->GetComponent<T>();
}

template <class T>
bool Has(ObjectRef object) {
  return static_cast<bool>(Get<T>(object));
}

template <class T>
std::vector<Engine::Ref<T>> GetAll(ObjectRef object) {
  return object->GetComponents<T>();
}

// On the object itself, or else on its active descendants.
template <class T>
Engine::Ref<T> GetFirst(ObjectRef object) {
  return object->GetComponentInChildren<T>();
}

// The same, among those that `predicate(T&)` accepts.
template <class T>
Engine::Ref<T> GetFirst(ObjectRef object, auto predicate) {
  for (const Engine::Ref<T>& found : object->GetComponentsInChildren<T>()) {
    if (predicate(*found)) return found;
  }
  return nullptr;
}

template <class T>
Engine::Ref<T> GetOrAddComponent(ObjectRef object) {
  if (const Engine::Ref<T> found = Get<T>(object)) return found;
  return object->AddComponent<T>();
}

template <class T>
Engine::Ref<T> GetComponentInParent(ObjectRef object, bool includeInactive) {
  return object->GetComponentInParent<T>(includeInactive);
}

}  // namespace Orvane::ComponentExtension

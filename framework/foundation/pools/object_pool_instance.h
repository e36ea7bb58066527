#pragma once

#include "framework/foundation/pools/object_pool.h"

namespace Orvane {

// The pool of one template, seen through one component of its copies, which is looked up once for each.
template <class T>
class ObjectPoolInstance {
 public:
  explicit ObjectPoolInstance(ObjectRef pooledTemplate) : template_(pooledTemplate) {
    for (const ObjectPool::Copy& copy : ObjectPool::GetPooled(template_)) GetComponent(copy);
  }

  // Creates the template's pool first.
  static ObjectPoolInstance Create(ObjectRef pooledTemplate, int initialPoolSize) {
    ObjectPool::CreatePool(pooledTemplate, initialPoolSize);
    return ObjectPoolInstance(pooledTemplate);
  }

  // Takes a parent, a position and a rotation as ObjectPool::Spawn does.
  template <class... Placement>
  Engine::Ref<T> Spawn(Placement&&... placement) {
    return GetComponent(ObjectPool::Spawn(template_, placement...));
  }

  Engine::Ref<T> GetComponent(ObjectPool::Copy spawned) {
    if (const auto found = components_.find(spawned); found != components_.end()) return found->second;
    std::erase_if(components_, [](const auto& entry) { return !entry.first; });
    return components_[spawned] = spawned->GetComponent<T>();
  }

 private:
  ObjectPool::Copy template_;
  std::unordered_map<ObjectPool::Copy, Engine::Ref<T>> components_;
};

}  // namespace Orvane

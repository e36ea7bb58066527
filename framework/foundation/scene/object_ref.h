#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane {

// A parameter that takes a scene object, or any component in place of its object, by reference, pointer or Ref.
class ObjectRef : public Engine::Ref<Engine::SceneObject> {
 public:
  ObjectRef(std::nullptr_t) {}
  ObjectRef(Engine::SceneObject& object) : Ref(object) {}
  ObjectRef(Engine::SceneObject* object) : Ref(object) {}
  ObjectRef(const Ref& object) : Ref(object) {}
  ObjectRef(const Engine::Component& component) : Ref(component.sceneObject()) {}
  ObjectRef(const Engine::Component* component) : Ref(component ? &component->sceneObject() : nullptr) {}
  template <std::derived_from<Engine::Component> T>
  ObjectRef(const Engine::Ref<T>& component) : ObjectRef(component.get()) {}
};

}  // namespace Orvane

#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class SceneObject;
class Transform;

// A part of one scene object, which owns it. The templates are defined in scene_object.h.
class Component : public Object {
 public:
  // Valid from Wake on, and never in a constructor.
  SceneObject& sceneObject() const { return *sceneObject_; }
  Transform& transform() const;
  const std::string& name() const;

  // These search as the scene object's operations of the same names do.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class SceneObject;

  SceneObject* sceneObject_ = nullptr;
};

}  // namespace Engine

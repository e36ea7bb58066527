#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

// Positions are in world space and rotations are Euler angles. An object is placed first, and then joins its parent.
namespace Orvane::TemplateUtil {
namespace Detail {

void LogFailedLoad(std::string_view res);

template <class T>
auto Find(std::string_view res) {
  if constexpr (std::is_same_v<T, Engine::SceneObject>) {
    return Engine::Templates::Load(res);
  } else if constexpr (std::derived_from<T, Engine::Behaviour>) {
    const Engine::Ref<Engine::SceneObject> object = Engine::Templates::Load(res);
    return object ? object->GetComponent<T>() : nullptr;
  } else {
    return Engine::Resources::Load<T>(res);
  }
}

}  // namespace Detail

// A Ref to a template or to its component T, or a shared asset. Empty, and an error is logged, when there is none.
template <class T = Engine::SceneObject>
auto Load(std::string_view res) {
  const auto loaded = res.empty() ? nullptr : Detail::Find<T>(res);
  if (!loaded) Detail::LogFailedLoad(res);
  return loaded;
}

Engine::Ref<Engine::SceneObject> Instantiate(Engine::Ref<Engine::SceneObject> template_,
                                             Engine::Ref<Engine::Transform> parent = nullptr,
                                             const Engine::Vector3& position = {},
                                             const Engine::Vector3& rotation = {});

// Empty when the template does not load.
Engine::Ref<Engine::SceneObject> Instantiate(std::string_view path, Engine::Ref<Engine::Transform> parent = nullptr,
                                             const Engine::Vector3& position = {},
                                             const Engine::Vector3& rotation = {});

Engine::Ref<Engine::SceneObject> CreateEmpty(std::string_view name, Engine::Ref<Engine::Transform> parent = nullptr,
                                             const Engine::Vector3& position = {},
                                             const Engine::Vector3& rotation = {});

// An active object by name or path; else a new one at the top of the scene, named after the path's last part.
Engine::Ref<Engine::Transform> GetOrCreateTransform(std::string_view name);

// A descendant by name or path; else a new child with all of `name` as its name.
Engine::Ref<Engine::Transform> GetOrCreateTransform(std::string_view name, Engine::Ref<Engine::Transform> parent);

// Empty when no active object has the name.
Engine::Ref<Engine::Transform> RenameTransform(std::string_view name, std::string newName);

}  // namespace Orvane::TemplateUtil

/*
 * Finds the component behind a singleton, or makes one on an object named after its type.
 * Duplicates are logged as an error, yet the first one found is still used.
 */
#include "framework/foundation/singletons/singleton_mb.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Orvane::Detail {

using namespace Engine;

Behaviour& FindOrCreateSingleton(const BehaviourType& type, bool (*isOfClass)(Behaviour&), SingletonLife life) {
  std::vector<Ref<Behaviour>> found = Scene::FindObjectsOfType<Behaviour>();
  // The search is for behaviours in general, so the caller's test picks out the wanted class.
  std::erase_if(found, [&](const Ref<Behaviour>& behaviour) { return !isOfClass(*behaviour); });
  if (found.size() > 1) {
    Log::Error(
        "[{0}] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might "
        "fix it.",
        life == SingletonLife::Process ? "SingletonMB" : "SingletonMB2");
  }
  if (!found.empty()) return *found.front();

  SceneObject& object = SceneObject::Create('_' + type.info.name);
  if (life == SingletonLife::Process) object.KeepAcrossSceneLoads();
  return object.AddComponent(type);
}

}  // namespace Orvane::Detail

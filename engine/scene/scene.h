#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// The loaded scene, together with the objects kept across scene loads. A scene is "scenes/<name>.json":
// {"objects": [...]}, each written as ObjectReader says.
class Scene {
 public:
  static const std::string& name();

  // Happens at the end of the frame; the last request wins. A scene that is missing or bad is logged, and the current
  // one stays.
  static void Load(std::string name);

  // All of these see only active objects. `path` is a name, or "Parent/Child".
  static Ref<SceneObject> Find(std::string_view path);
  static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindObjectOfType();
  template <class T>
  static std::vector<Ref<T>> FindObjectsOfType();
  static int CountActiveObjects();

  // Throws DataError unless the scene would load. Nothing wakes.
  static void Check(const std::string& name);

  // The templates that the scene's file names, as references or as what its objects extend, each once in the order of
  // the file; none when it is missing. Finding them before the load spares the load that work.
  static std::vector<std::string> TemplatesNamedIn(const std::string& name);

  // For the frame loop.
  static void FinishFrame();
  static void ReportPause(bool paused);
  static void ReportQuit();
  static void Shutdown();

 private:
  static SceneObject* Search(FunctionRef<bool(SceneObject&)> matches);
  static SceneObject& Read(const std::string& name);
};

template <class T>
Ref<T> Scene::FindObjectOfType() {
  const SceneObject* found = Search([](SceneObject& object) { return static_cast<bool>(object.GetComponent<T>()); });
  return found ? found->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> Scene::FindObjectsOfType() {
  std::vector<Ref<T>> all;
  Search([&](SceneObject& object) {
    for (const Ref<T>& found : object.GetComponents<T>()) all.push_back(found);
    return false;
  });
  return all;
}

}  // namespace Engine

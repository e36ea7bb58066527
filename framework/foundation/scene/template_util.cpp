/*
 * Copies templates, creates empty objects, and finds transforms by name or creates them. A path is
 * loaded first and then copied by the overload that takes a loaded template. Both
 * GetOrCreateTransform overloads fall back on CreateEmpty when their search fails.
 */
#include "framework/foundation/scene/template_util.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace Orvane::TemplateUtil {

using namespace Engine;

void Detail::LogFailedLoad(std::string_view res) {
  // An empty path logs just "res=" after the prefix, since no load was tried.
  Log::Error("[ORVANE::TemplateUtil] Load:: {0}res={1}", res.empty() ? "" : "not loaded, ", res);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> template_, Ref<Transform> parent, const Vector3& position,
                             const Vector3& rotation) {
  const Ref<SceneObject> copy = SceneObject::Instantiate(*template_, position, Euler(rotation));
  if (copy && parent) copy->transform().SetParent(parent);
  return copy;
}

// A template is named after the last part of its path, and so its copy is too.
Ref<SceneObject> Instantiate(std::string_view path, Ref<Transform> parent, const Vector3& position,
                             const Vector3& rotation) {
  const Ref<SceneObject> loaded = Load(path);
  // Load has already logged the failure, so the caller just gets an empty Ref.
  return loaded ? Instantiate(loaded, parent, position, rotation) : nullptr;
}

Ref<SceneObject> CreateEmpty(std::string_view name, Ref<Transform> parent, const Vector3& position,
                             const Vector3& rotation) {
  SceneObject& object = SceneObject::Create(std::string(name.empty() ? "Object" : name));
  object.transform().setPosition(position);
  object.transform().setEulerAngles(rotation);
  if (parent) object.transform().SetParent(parent);
  return object;
}

Ref<Transform> GetOrCreateTransform(std::string_view name) {
  const Ref<SceneObject> found = Scene::Find(name);
  // For "UI/Panel" the new object is called "Panel", and no "UI" is created.
  return (found ? found : CreateEmpty(LastPathPart(name)))->transform();
}

Ref<Transform> GetOrCreateTransform(std::string_view name, Ref<Transform> parent) {
  // `parent` is used unchecked here, so the caller must pass one that exists.
  if (const Ref<Transform> found = parent->Find(name)) return found;
  // Find takes a name with a "/" in it for a path.
  for (const Ref<Transform>& child : parent->children()) {
    // Comparing whole names finds a child that an earlier call created as "a/b", which would
    // otherwise be created again. Inactive children are passed over.
    if (child->name() == name && child->sceneObject().activeSelf()) return child;
  }
  return CreateEmpty(name, parent)->transform();
}

Ref<Transform> RenameTransform(std::string_view name, std::string newName) {
  const Ref<SceneObject> found = Scene::Find(name);
  // Unlike GetOrCreateTransform, a failed search creates nothing.
  if (!found) return nullptr;
  found->setName(std::move(newName));
  return found->transform();
}

}  // namespace Orvane::TemplateUtil

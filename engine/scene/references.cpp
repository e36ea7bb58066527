/*
 * Resolves the text of a reference in two steps. FindTarget turns the path into a transform,
 * through Templates or by searching outwards from the holder; ResolveReference then offers the
 * object, its transform and its behaviours to `fits`. If either step finds nothing, the data node
 * reports the failure.
 */
#include "engine/scene/references.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace Engine {
namespace {

// Level by level, so that the shallowest match wins.
Ref<Transform> FindBeneath(Transform& top, std::string_view path) {
  std::vector<Transform*> queue{&top};
  // Goes by index because push_back may move the vector's storage while it is being walked.
  for (size_t next = 0; next < queue.size(); ++next) {
    if (const Ref<Transform> found = queue[next]->Find(path)) return found;
    for (const Ref<Transform>& child : queue[next]->children()) queue.push_back(child.get());
  }
  return nullptr;
}

Ref<Transform> FindTarget(std::string_view path, Object* origin) {
  if (path.starts_with(Templates::kReferencePrefix)) {
    const Ref<SceneObject> found = Templates::Find(path.substr(Templates::kReferencePrefix.size()));
    return found ? &found->transform() : nullptr;
  }
  // Without an object as origin there is nowhere to search from, so just "res:" paths can resolve.
  auto* holder = dynamic_cast<SceneObject*>(origin);
  if (!holder) return nullptr;
  if (path == ".") return holder->transform();
  if (path == "..") return holder->transform().parent();

  // Each file is built beneath a root of its own, where the search ends.
  for (SceneObject* scope = holder; scope; scope = scope->isRoot() ? nullptr : scope->container()) {
    if (const Ref<Transform> found = FindBeneath(scope->transform(), path)) return found;
  }
  return nullptr;
}

}  // namespace

Object* ResolveReference(const DataNode& node, Object* origin, FunctionRef<bool(Object&)> fits,
                         const std::type_info& wanted) {
  const Ref<Transform> target = FindTarget(node.AsText(), origin);
  if (!target) node.Fail(Format("nothing is called \"{0}\"", node.AsText()));
  // The first fit wins, so of two behaviours of the wanted type the one attached earlier is taken.
  if (fits(target->sceneObject())) return &target->sceneObject();
  if (fits(*target)) return target.get();
  for (const auto& behaviour : target->sceneObject().behaviours()) {
    if (fits(*behaviour)) return behaviour.get();
  }
  node.Fail(Format("\"{0}\" has no fitting {1}", node.AsText(), ShortTypeName(wanted)));
}

}  // namespace Engine

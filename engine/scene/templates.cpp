/*
 * Builds each template from its JSON file the first time it is asked for and keeps the result by
 * path, so later calls share one object. Load is Find with data errors logged rather than thrown.
 */
#include "engine/scene/templates.h"

#include "engine/core/text.h"
#include "engine/scene/object_reader.h"

namespace Engine {
namespace {

std::map<std::string, Ref<SceneObject>, std::less<>> loaded;

std::string FileOf(std::string_view path) { return std::string("templates/").append(path).append(".json"); }

}  // namespace

bool Templates::Exists(std::string_view path) { return Resources::ReadBytes(FileOf(path)).has_value(); }

Ref<SceneObject> Templates::Find(std::string_view path) {
  // An entry whose reference has gone empty counts as missing, and the template is built anew.
  if (const auto found = loaded.find(path); found != loaded.end() && found->second) return found->second;
  const std::optional<DataNode> node = Resources::ReadData(FileOf(path));
  if (!node) return nullptr;

  // Each template gets a holder of its own, marked as a root so that the object's transform
  // reports no parent.
  SceneObject& root = SceneObject::Root(SceneObject::Realm::Templates).AddChild("");
  root.isRoot_ = true;
  try {
    ObjectReader reader;
    SceneObject& object = reader.Build(*node, root);
    object.setName(std::string(LastPathPart(path)));
    loaded[std::string(path)] = object;  // before its fields, since templates may refer to each other
    reader.ReadFields();
    return object;
  } catch (...) {
    root.DestroyImmediate();
    throw;
  }
}

Ref<SceneObject> Templates::Load(std::string_view path) {
  Ref<SceneObject> object;
  Resources::LogDataError([&] { object = Find(path); });
  return object;
}

}  // namespace Engine

/*
 * Loads scenes, finds objects in them and does the work due at the end of a frame. Load merely
 * records a name; FinishFrame ends what was destroyed, has Read build the requested scene beside
 * the current one, and swaps the roots once that has succeeded. Resolve keeps the parsed data of
 * each scene for the next load. The finders share Search, which walks the loaded scene and then
 * the kept objects.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <map>

#include "engine/core/resources.h"
#include "engine/scene/inheritance.h"
#include "engine/scene/object_reader.h"
#include "engine/scene/templates.h"

namespace Engine {
namespace {

std::string currentName;
std::optional<std::string> requestedName;

void CollectTemplates(const DataNode& node, std::vector<std::string>& names) {
  const auto add = [&](std::string_view path) {
    // The linear search drops duplicates while the list keeps the order of the file.
    if (std::ranges::find(names, path) == names.end()) names.emplace_back(path);
  };
  if (node.isText() && node.AsText().starts_with(Templates::kReferencePrefix)) {
    add(std::string_view(node.AsText()).substr(Templates::kReferencePrefix.size()));
  } else if (node.isList()) {
    for (const DataNode& item : node.items()) CollectTemplates(item, names);
  } else if (node.isObject()) {
    for (const DataNode& member : node.members()) {
      // An "extends" value is a bare path such as "Props/Door", which the recursion would pass
      // over as ordinary text.
      if (member.key() == "extends" && member.isText()) add(member.AsText());
      CollectTemplates(member, names);
    }
  }
}

// A scene's objects with the templates that they extend worked in, kept with the text that they were read from. The
// templates do not change while the game runs, so loading a scene again, as every new run does, only builds it.
struct ResolvedScene {
  std::string text;
  std::vector<DataNode> objects;
};

// The result points into the static map, whose entries stay put as others are added. It holds
// until the same file is resolved again with different text.
const ResolvedScene& Resolve(const std::string& name) {
  static std::map<std::string, ResolvedScene> scenes;
  const std::string file = "scenes/" + name + ".json";
  std::optional<std::string> text = Resources::ReadBytes(file);
  if (!text) throw DataError(file + ": there is no such scene");
  ResolvedScene& scene = scenes[Resources::folder() + "/" + file];
  // The file is read each time and compared, so an edited scene is parsed again. So is one without
  // objects, which includes an entry left unfilled by an earlier failure.
  if (scene.text == *text && !scene.objects.empty()) return scene;

  const DataNode node = DataNode::Parse(*text, file);
  node.AllowOnly({"objects"});
  std::vector<DataNode> objects;
  for (const DataNode& object : node["objects"].items()) objects.push_back(ResolveInheritance(object));
  scene = {std::move(*text), std::move(objects)};
  return scene;
}

}  // namespace

const std::string& Scene::name() { return currentName; }

void Scene::Load(std::string name) { requestedName = std::move(name); }

std::vector<std::string> Scene::TemplatesNamedIn(const std::string& name) {
  std::vector<std::string> names;
  if (const std::optional<DataNode> node = Resources::ReadData("scenes/" + name + ".json"))
    CollectTemplates(*node, names);
  return names;
}

Ref<SceneObject> Scene::Find(std::string_view path) {
  const size_t slash = path.find('/');
  Ref<SceneObject> found;
  Search([&](SceneObject& object) {
    // For "Door/Handle" the object must be called "Door", and "Handle" is then looked up from it.
    // Without a slash, substr(0, npos) is the whole path.
    if (object.name() != path.substr(0, slash)) return false;
    const Ref<Transform> end =
        slash == path.npos ? object.transform() : object.transform().Find(path.substr(slash + 1));
    // If this "Door" has no active "Handle", the search goes on to the next "Door". The end is
    // kept in `found` because Search itself would return the "Door".
    if (end && end->sceneObject().activeInHierarchy()) found = end->sceneObject();
    return static_cast<bool>(found);
  });
  return found;
}

std::vector<Ref<SceneObject>> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> all;
  Search([&](SceneObject& object) {
    if (object.tag() == tag) all.emplace_back(object);
    return false;
  });
  return all;
}

int Scene::CountActiveObjects() {
  int count = 0;
  Search([&](SceneObject&) { return ++count, false; });
  return count;
}

// Builds the whole scene, fields included, beneath a root that is never activated, then discards
// it.
void Scene::Check(const std::string& name) { Read(name).DestroyImmediate(); }

void Scene::FinishFrame() {
  SceneObject::FinishDestruction();
  if (!requestedName) return;
  // The request is cleared before the load, so a Load called by a callback during the swap stays
  // pending for the next frame.
  const std::string name = *std::exchange(requestedName, std::nullopt);
  Resources::LogDataError([&] {
    SceneObject& root = Read(name);
    // Set after Read, which may throw, and before the swap, so that the callbacks of both scenes
    // see the new name.
    currentName = name;
    SceneObject::BecomeSceneRoot(root);
  });
  SceneObject::FinishDestruction(false);
}

void Scene::ReportPause(bool paused) {
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
    // The list was gathered beforehand, so an earlier callback may have destroyed this behaviour,
    // which leaves its Ref null.
    if (behaviour && behaviour->isAwake_) Guard([&] { behaviour->OnApplicationPause(paused); });
  }
}

void Scene::ReportQuit() {
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
    if (behaviour && behaviour->isAwake_) Guard([&] { behaviour->OnApplicationQuit(); });
  }
}

void Scene::Shutdown() {
  using Realm = SceneObject::Realm;
  // A second round takes whatever the first one's callbacks created.
  for (const auto realm : {Realm::Scene, Realm::Kept, Realm::Scene, Realm::Kept, Realm::Templates}) {
    SceneObject::Root(realm).DestroyImmediate();
  }
  // DestroyImmediate only moves objects to the graveyard; this frees them.
  SceneObject::FinishDestruction();
  requestedName.reset();
}

SceneObject* Scene::Search(FunctionRef<bool(SceneObject&)> matches) {
  const auto matchesActive = [&](SceneObject& object) {
    // The walk skips children by activeSelf_ alone, which an object that is ending may still have
    // set, so the real state is tested here.
    return !object.isRoot() && object.activeInHierarchy() && matches(object);
  };
  SceneObject* found = SceneObject::Root(SceneObject::Realm::Scene).Search(matchesActive);
  return found ? found : SceneObject::Root(SceneObject::Realm::Kept).Search(matchesActive);
}

SceneObject& Scene::Read(const std::string& name) {
  const ResolvedScene& scene = Resolve(name);

  SceneObject& root = SceneObject::MakeRoot();
  try {
    ObjectReader reader;
    for (const DataNode& object : scene.objects) reader.BuildResolved(object, root);
    reader.ReadFields();
    return root;
  } catch (...) {
    // Nothing owns the new root yet, so a failed build has to pass it on for freeing before the
    // error travels further.
    root.DestroyImmediate();
    throw;
  }
}

}  // namespace Engine

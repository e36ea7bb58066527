/*
 * Maps names to component classes and to functions that read configurations and assets.
 * Registration fills the maps; CheckAllData then runs the matching reader on each JSON file it
 * lists, so classes must be registered before it is called.
 */
#include "engine/scene/catalogue.h"

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace Engine {
namespace {

std::map<std::string, const BehaviourType*, std::less<>> components;
std::map<std::string, void (*)()> configs;
std::map<std::string, void (*)(const std::string&)> assetFolders;

void CheckConfig(const std::string& name) {
  const auto found = configs.find(name);
  if (found == configs.end()) throw DataError("config/" + name + ".json: no configuration class has this name");
  found->second();
}

bool CheckFolder(std::string_view folder, FunctionRef<void(const std::string&)> check) {
  bool allGood = true;
  for (const std::string& path : Resources::List(folder, ".json")) {
    // The &= evaluates its right side even after a failure, so one bad file does not hide the
    // faults in the next.
    allGood &= Resources::LogDataError([&] { check(path); });
  }
  return allGood;
}

}  // namespace

const BehaviourType* Catalogue::FindComponent(std::string_view name) {
  const auto found = components.find(name);
  return found == components.end() ? nullptr : found->second;
}

bool Catalogue::CheckAllData() {
  bool allGood = CheckFolder("config", &CheckConfig);
  for (const auto& [folder, read] : assetFolders) allGood &= CheckFolder(folder, read);
  allGood &= CheckFolder("templates", [](const std::string& path) { Templates::Find(path); });
  // A single & for the same reason: && would skip the scenes once something else had failed.
  return allGood & CheckFolder("scenes", &Scene::Check);
}

void Catalogue::Add(const BehaviourType& type) {
  // emplace keeps an existing entry, so adding the same class twice is harmless, while a second
  // class with that name throws.
  if (components.emplace(type.info.name, &type).first->second != &type) {
    throw std::logic_error("Two component classes are called " + type.info.name + "; rename one.");
  }
}

void Catalogue::AddConfig(const std::string& name, void (*read)()) { configs[name] = read; }

void Catalogue::AddAssetFolder(std::string_view folder, void (*read)(const std::string&)) {
  assetFolders[std::string(folder)] = read;
}

}  // namespace Engine

#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// The classes that data may name, each under its class name without namespaces.
class Catalogue {
 public:
  template <class... Behaviours>
  static void AddComponents() {
    (Add(BehaviourType::Of<Behaviours>()), ...);
  }

  // Classes with a file under config/.
  template <class... Configs>
  static void AddConfigs() {
    (AddConfig(TypeOf<Configs>().name, [] { Resources::ReadConfig<Configs>(); }), ...);
  }

  // Classes with a kFolder, whose files are checked even when no scene or template names them.
  template <class... Assets>
  static void AddAssets() {
    (AddAssetFolder(Assets::kFolder, [](const std::string& path) { Resources::Find<Assets>(path); }), ...);
  }

  static const BehaviourType* FindComponent(std::string_view name);

  // Reads every scene, template, configuration and listed asset without waking anything, and logs each fault.
  // False if there was one.
  static bool CheckAllData();

 private:
  static void Add(const BehaviourType& type);
  static void AddConfig(const std::string& name, void (*read)());
  static void AddAssetFolder(std::string_view folder, void (*read)(const std::string& path));
};

}  // namespace Engine

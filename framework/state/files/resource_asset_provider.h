#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace Engine {
class AudioSource;
class TextureImage;
}  // namespace Engine

namespace Orvane {

// Says where among the engine's resources a named asset lies.
class IResourceAssetProviderImpl {
 public:
  virtual ~IResourceAssetProviderImpl() = default;

  // A template, for T = SceneObject, comes as a Ref and any other asset as a shared_ptr. Empty when it is not there.
  template <class T>
  auto Load(std::string_view name, std::string_view path = {}) const {
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
      return Engine::Templates::Load(Locate(name, path));
    } else {
      return Engine::Resources::Load<T>(Locate(name, path));
    }
  }

 private:
  virtual std::string Locate(std::string_view name, std::string_view path) const = 0;
};

class ResourceAssetProviderEmbed : public IResourceAssetProviderImpl {
  std::string Locate(std::string_view name, std::string_view path) const override;
};

// Loads assets by name, and makes objects of them. What fails is logged and comes back empty.
class ResourceAssetProvider {
 public:
  using Path = std::optional<std::string_view>;

  static inline std::unique_ptr<IResourceAssetProviderImpl> impl = std::make_unique<ResourceAssetProviderEmbed>();

  template <class T>
  static auto Load(std::string_view name, Path path = {}) {
    decltype(impl->Load<T>(name)) asset;
    if (!name.empty()) asset = impl->Load<T>(name, path.value_or(""));
    if (!asset) LogFailedLoad(name, path);
    return asset;
  }

  // The copy keeps the template's placement in the world.
  static Engine::SceneObject& Instantiate(const Engine::SceneObject& template_,
                                          Engine::Ref<Engine::Transform> parent = {});

  static Engine::Ref<Engine::SceneObject> CreateSceneObject(std::string_view name) {
    return CreateSceneObject({}, name);
  }
  static Engine::Ref<Engine::SceneObject> CreateSceneObject(Engine::Ref<Engine::Transform> parent,
                                                            std::string_view name, Path path = {});

  // The source is loaded and silent. An object without one stays in the scene.
  static Engine::Ref<Engine::AudioSource> CreateAudioSource(Engine::Ref<Engine::Transform> parent,
                                                            std::string_view name, std::string_view path);

  static void SetTexture(Engine::TextureImage& uiTexture, std::string_view name, Path path = {});

 private:
  static void LogFailedLoad(std::string_view name, Path path);
};

}  // namespace Orvane

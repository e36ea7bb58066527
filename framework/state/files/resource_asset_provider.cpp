/*
 * Turns asset names into resource locations, and loaded templates into scene objects or audio
 * sources. Loading goes through the header's Load, which logs a failure and returns an empty
 * result that the methods here test before going on.
 */
#include "framework/state/files/resource_asset_provider.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/widgets/texture_image.h"

namespace Orvane {

using namespace Engine;

std::string ResourceAssetProviderEmbed::Locate(std::string_view name, std::string_view path) const {
  // "icon" in "ui" gives "ui/icon"; an empty path gives just "icon", with no leading slash.
  return path.empty() ? std::string(name) : Format("{0}/{1}", path, name);
}

SceneObject& ResourceAssetProvider::Instantiate(const SceneObject& template_, Ref<Transform> parent) {
  SceneObject& copy = SceneObject::Instantiate(template_);
  copy.transform().SetParent(parent);
  return copy;
}

Ref<SceneObject> ResourceAssetProvider::CreateSceneObject(Ref<Transform> parent, std::string_view name, Path path) {
  const Ref<SceneObject> template_ = Load<SceneObject>(name, path);
  return template_ ? &Instantiate(*template_, parent) : nullptr;
}

Ref<AudioSource> ResourceAssetProvider::CreateAudioSource(Ref<Transform> parent, std::string_view name,
                                                          std::string_view path) {
  const Ref<SceneObject> object = CreateSceneObject(parent, name, path);
  // Load has already logged this failure.
  if (!object) return nullptr;
  const Ref<AudioSource> source = object->GetComponent<AudioSource>();
  if (!source) {
    Log::Error("[TUMBO::ResourceAssetProvider] {0}:: obj.AudioSource is null, path={1}, name={2}", "CreateAudioSource",
               path, name);
    return nullptr;
  }
  if (source->clip) source->clip->LoadAudioData();
  source->playOnAwake = false;
  // Clearing playOnAwake does not end playback that has already begun, so the source is stopped as
  // well.
  source->Stop();
  return source;
}

void ResourceAssetProvider::SetTexture(TextureImage& uiTexture, std::string_view name, Path path) {
  // When the load fails, the widget keeps the texture it had.
  if (auto texture = Load<Texture>(name, path)) uiTexture.setMainTexture(std::move(texture));
}

void ResourceAssetProvider::LogFailedLoad(std::string_view name, Path path) {
  // For "icon" in "ui" the text ends "not loaded, path=ui, name=icon"; an absent path drops its
  // part, and an empty name drops "not loaded".
  Log::Error("[TUMBO::ResourceAssetProvider] {0}:: {1}{2}name={3}", "Load", name.empty() ? "" : "not loaded, ",
             path ? Format("path={0}, ", *path) : "", name);
}

}  // namespace Orvane

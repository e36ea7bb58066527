/*
 * Swaps the materials of an object's renderers for one shared clone and remembers the originals,
 * so that they can be put back. The look setters go through Dress, which registers the target if
 * needed, puts the clone on and hands it back for its value to be set. Asking for the same shader
 * again reuses the clone; another shader reverts the target first. A registration lasts until
 * RevertMaterial takes it out.
 */
#include "framework/ui/material/material_cache_manager.h"

#include "engine/core/format.h"
#include "framework/foundation/graphics/material_extension.h"

using namespace Engine;

namespace Orvane {

void MaterialCacheManager::SetGray(Target target) { Dress(target, SHADER_GRAY_SCALE_VERT); }

void MaterialCacheManager::SetBrightness(Target target, float rate) {
  if (Material* clone = Dress(target, SHADER_UNLIT_ALPHA)) MaterialExtension::SetBrightness(*clone, rate);
}

void MaterialCacheManager::SetWhite(Target target, float alpha) {
  if (Material* clone = Dress(target, SHADER_WHITE)) MaterialExtension::SetAlpha(*clone, alpha);
}

void MaterialCacheManager::SetTint(Target target, const Color& color) {
  if (Material* clone = Dress(target, SHADER_TINT)) MaterialExtension::SetColor(*clone, color);
}

void MaterialCacheManager::SetAlpha(Target target, float alpha) {
  if (!registrations_.contains(target) && !RegisterMaterial(target, SHADER_GRAY_ALPHA)) return;
  const Registration& registration = registrations_.at(target);
  // Shows the originals but keeps the registration, so a later alpha below 1 finds the same clone
  // and puts it back on.
  if (alpha >= 1) return registration.Restore();
  MaterialExtension::SetAlpha(*registration.clone, alpha);
  SetMaterial(target, registration.clone);
}

void MaterialCacheManager::RevertMaterial(Target target) {
  if (const auto registration = registrations_.extract(target)) registration.mapped().Restore();
}

bool MaterialCacheManager::RegisterMaterial(Target target, std::string_view shaderName) {
  if (const auto found = registrations_.find(target); found != registrations_.end()) {
    const std::shared_ptr<const Shader>& shader = found->second.clone->shader;
    if (shader && shader->name == shaderName) return false;
    // The originals must be back on before they are recorded below. Going from gray to white
    // without this would store the gray clone as the origin.
    RevertMaterial(target);
  }
  if (!target) return false;

  Registration registration;
  for (const Ref<Renderer>& renderer : target->GetComponentsInChildren<Renderer>()) {
    registration.renderers.push_back({renderer, renderer->sharedMaterial()});
  }
  // A stored registration thus has at least one renderer, which SetMaterial relies on when it
  // reads the front one.
  if (registration.renderers.empty()) return false;

  // The clone is made from the first renderer's material alone, and the other renderers wear it
  // too. That first material must exist.
  registration.clone = MaterialExtension::CloneWithShader(*registration.renderers.front().origin, shaderName);
  registrations_.emplace(target, std::move(registration));
  return true;
}

void MaterialCacheManager::SetMaterial(Target target, const std::shared_ptr<Material>& mat) {
  const auto found = registrations_.find(target);
  if (found == registrations_.end()) return;
  const auto& renderers = found->second.renderers;
  // The first renderer speaks for all of them, which spares the loop on repeated calls. If it is
  // gone, the loop runs.
  if (const Ref<Renderer>& first = renderers.front().renderer; first && first->sharedMaterial() == mat) return;
  for (const auto& [renderer, origin] : renderers) {
    if (renderer) renderer->setSharedMaterial(mat);
  }
}

Material* MaterialCacheManager::Dress(Target target, std::string_view shaderName) {
  // The result is ignored, since false can also mean that the right clone is already there; the
  // lookup below tells the cases apart.
  RegisterMaterial(target, shaderName);
  const auto found = registrations_.find(target);
  if (found == registrations_.end()) return nullptr;
  SetMaterial(target, found->second.clone);
  return found->second.clone.get();
}

void MaterialCacheManager::Registration::Restore() const {
  for (const auto& [renderer, origin] : renderers) {
    // A renderer may have been destroyed since it was recorded.
    if (renderer) renderer->setSharedMaterial(origin);
  }
}

}  // namespace Orvane

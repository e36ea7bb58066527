/*
 * Hands the catalogue the component and asset types of rendering; Renderer itself is left out,
 * being abstract, with a Draw that each kind must supply.
 */
#include "engine/render/registration.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterRenderClasses() {
  Catalogue::AddComponents<Camera, LineRenderer, MeshRenderer, ParticleSystem, SpriteRenderer, TrailRenderer>();
  Catalogue::AddAssets<Material, Model, Shader>();
}

}  // namespace Engine

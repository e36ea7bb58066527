/*
 * Holds what all renderers share: choosing a material, filling in a draw item and deciding whether
 * a camera's list gets anything. Submit does the checks and then calls the derived Draw, which
 * takes its items from ItemFor.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/graphics.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("material", &Renderer::material_)
      .Add("color", &Renderer::color)
      .Add("sortingOrder", &Renderer::sortingOrder);
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() {
  if (!material_) material_ = Resources::Find<Material>(defaultShader());
  return material_;
}

Material& Renderer::material() {
  // sharedMaterial() fills in the default before it is copied. After setSharedMaterial the two
  // differ, so the next call makes a new copy.
  if (sharedMaterial() != ownCopy_.lock()) ownCopy_ = material_ = std::make_shared<Material>(*material_);
  return *material_;
}

DrawItem Renderer::ItemFor(const Mesh& mesh, const Matrix4& localToWorld) {
  // The item points at the mesh, material and properties, so they must outlive its drawing.
  return {.mesh = &mesh,
          .material = sharedMaterial().get(),
          .localToWorld = localToWorld,
          .color = color,
          .renderQueue = isStaged() ? std::optional(staging.renderQueue) : std::nullopt,
          .sortingOrder = sortingOrder,
          .clip = isStaged() ? staging.clip : std::nullopt,
          .properties = properties.empty() ? nullptr : &properties};
}

// What it builds for one camera, it may build again for the next.
void Renderer::Submit(DrawList& list) {
  if (!list.Sees(sceneObject().layer()) || (!staging.isShown && isStaged())) return;
  // The list it was last drawn into goes first, because Draw may refill a mesh that items there
  // still point to.
  Graphics::DrawGathered(std::exchange(lastList_, list.number()));
  Draw(list);
}

}  // namespace Engine

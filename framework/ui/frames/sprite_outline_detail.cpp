/*
 * Swaps the renderer's shared material for the outline's while enabled, and sets width and colour
 * as properties of that renderer rather than on the shared material.
 */
#include "framework/ui/frames/sprite_outline_detail.h"

namespace Orvane {

using namespace Engine;

void SpriteOutlineDetail::Describe(Fields<SpriteOutlineDetail>& fields) {
  fields.Add("spriteRenderer", &SpriteOutlineDetail::spriteRenderer)
      .Add("outlineSize", &SpriteOutlineDetail::outlineSize)
      .Add("color", &SpriteOutlineDetail::color);
}

void SpriteOutlineDetail::UpdateOutline(float outline) {
  spriteRenderer->properties.SetFloat("_OutlineSize", outline);
  spriteRenderer->properties.SetColor("_OutlineColor", color);
}

void SpriteOutlineDetail::OnEnable() {
  // Taken before the swap, since OnDisable has nothing else to put back.
  mat_ = spriteRenderer->sharedMaterial();
  spriteRenderer->setSharedMaterial(Resources::Load<Material>("Materials/SpriteOutlineDetail"));
  UpdateOutline(outlineSize);
}

void SpriteOutlineDetail::OnDisable() {
  if (spriteRenderer) spriteRenderer->setSharedMaterial(std::move(mat_));
}

}  // namespace Orvane

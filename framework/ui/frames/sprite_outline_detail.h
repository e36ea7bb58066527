#pragma once

#include "engine/render/sprite_renderer.h"

namespace Orvane {

// Draws an outline around a sprite for as long as it is enabled.
class SpriteOutlineDetail : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<SpriteOutlineDetail>& fields);

  // Passes the width and `color` on to this one renderer. Call it after changing either.
  void UpdateOutline(float outline);

  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
  float outlineSize = 1;  // in the sprite's pixels
  Engine::Color color;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Engine::Material> mat_;  // the renderer's own, while the outline's stands in for it
};

}  // namespace Orvane

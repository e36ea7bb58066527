#pragma once

#include "engine/render/sprite_renderer.h"

namespace Orvane {

// Sizes and places a sprite in its own pixels.
class SpriteObject : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<SpriteObject>& fields);

  // These four are known from wake on.
  Engine::Vector2 pixelSize() const { return pixelSize_; }
  Engine::Vector2 unitSize() const { return pixelSize_ / pixelsPerUnit_; }
  float PPU() const { return pixelsPerUnit_; }
  float UPP() const { return 1 / pixelsPerUnit_; }

  // Local, in units; `x` and `y` are the same in pixels.
  const Engine::Vector3& position() const { return transform().localPosition(); }
  void setPosition(const Engine::Vector3& position) { transform().setLocalPosition(position); }
  float x() const { return position().x * pixelsPerUnit_; }
  float y() const { return position().y * pixelsPerUnit_; }

  float radius() const { return size_ / 2; }
  void setRadius(float radius) { setSize(2 * radius); }
  float size() const { return size_; }
  void setSize(float size);

  // Scales the sprite to that width in pixels, and leaves `size` and `radius` alone.
  void SetSize(float size);
  void SetColor(const Engine::Color& color) { sprite->color = color; }
  void Dispose() { sceneObject().DestroyImmediate(); }

  Engine::Ref<Engine::SpriteRenderer> sprite;

 private:
  void Wake() override;

  Engine::Vector2 pixelSize_{0};
  float pixelsPerUnit_ = 1;
  float size_ = 0;
};

}  // namespace Orvane

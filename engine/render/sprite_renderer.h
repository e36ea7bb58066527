#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

// Shows a sprite in its object's XY plane.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Fields<SpriteRenderer>& fields);

  std::shared_ptr<Sprite> sprite;
  bool billboard = false;  // faces the camera instead

 private:
  void Draw(DrawList& list) override;

  Mesh quad_;
};

}  // namespace Engine

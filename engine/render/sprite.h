#pragma once

#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace Engine {

// A part of a texture, with a size in the world. In data it is the path of a whole texture, or written in place:
// {"texture": "Fx/Sheet", "rect": [0, 0, 32, 32], "pivot": [0.5, 0], "pixelsPerUnit": 32}.
struct Sprite {
  static constexpr std::string_view kFolder = "textures";

  static std::shared_ptr<Sprite> Load(const std::string& texturePath);
  void Read(const DataNode& node);

  std::shared_ptr<Texture> texture;
  Rect rect;            // pixels from the bottom left
  Vector2 pivot{0.5f};  // fractions of `rect`
  float pixelsPerUnit = 100;
};

}  // namespace Engine

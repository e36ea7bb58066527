#pragma once

#include "engine/render/texture.h"

namespace Engine {

// A texture that cameras draw into, with a 16-bit depth buffer. Its pixels live on the graphics device alone.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, WithoutPixels()) {}

  std::shared_ptr<Texture> ReadPixels(TextureFormat format = TextureFormat::RGBA32) const;
};

}  // namespace Engine

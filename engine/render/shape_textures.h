#pragma once

#include "engine/render/texture.h"

namespace Engine {

// The white shapes that Texture::Load knows without a file; null for any other path.
std::shared_ptr<Texture> MakeShapeTexture(std::string_view path);

}  // namespace Engine

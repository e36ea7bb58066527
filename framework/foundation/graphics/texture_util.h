#pragma once

#include "engine/render/material.h"
#include "framework/foundation/scene/object_ref.h"

namespace Orvane::TextureUtil {

// Sampled bilinearly, in the source's format, with mipmaps.
std::shared_ptr<Engine::Texture> ScaleTexture(const Engine::Texture& source, int targetWidth, int targetHeight);

// Gives every renderer of the target and its active descendants one grey copy of the first one's material. Null when
// there is no renderer.
std::shared_ptr<Engine::Material> ChangeColorIntoGray(ObjectRef target);

}  // namespace Orvane::TextureUtil

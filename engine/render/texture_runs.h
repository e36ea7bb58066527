#pragma once

#include "engine/render/texture.h"

namespace Engine {

// Reads a ".runs" file, the baked form of large, flat pictures, which loads several times as fast as a PNG. It is a
// list of little-endian 32-bit words: the width, the height, and then pairs of a count and a pixel, row by row from the
// bottom. No run crosses the end of a row. Null when the bytes are not that.
std::shared_ptr<Texture> DecodeRuns(std::string_view bytes);

}  // namespace Engine

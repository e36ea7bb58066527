#pragma once

#include <string>

#include "engine/core/format.h"
#include "engine/render/texture.h"

// "RRGGBB", which reads better in a failure than four fractions.
inline std::string HexAt(const Engine::Texture& picture, int x, int y) {
  return Engine::Format("{0:X6}", __builtin_bswap32(picture.GetPixel(x, y).ToBytes()) >> 8);
}

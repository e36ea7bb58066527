#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct VideoPicture {
  double time = 0;  // seconds from the start, through all loops
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // as a Texture keeps them
};

}  // namespace Engine

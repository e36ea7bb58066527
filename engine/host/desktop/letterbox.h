#pragma once

#include "engine/host/host.h"

namespace Engine {

// The largest centred part of a window whose shape lies between 9:16 and 9:21.
inline PixelRect Letterbox(ScreenSize window) {
  const int width = std::max(1, std::min(window.width, (window.height * 9 + 15) / 16));
  const int height = std::max(1, std::min(window.height, (window.width * 21 + 8) / 9));
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

}  // namespace Engine

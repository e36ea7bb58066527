#pragma once

#include <optional>

#include "engine/host/host.h"

namespace Engine {

// An OpenGL ES 3 context with a framebuffer in memory. It needs no display. Failures throw std::runtime_error.
class OffscreenSurface {
 public:
  OffscreenSurface();
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;
  ~OffscreenSurface();

  void Bind(ScreenSize size);

  // Returns once everything has been drawn.
  void Finish();

 private:
  void* display_ = nullptr;
  void* config_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  std::optional<ScreenSize> size_;
};

}  // namespace Engine

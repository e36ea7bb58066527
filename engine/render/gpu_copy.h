#pragma once

#include <memory>

namespace Engine {

// What the graphics device keeps of a mesh or a texture. It is made on first drawing, so nothing else needs a device.
class GpuCopy {
 public:
  virtual ~GpuCopy() = default;
};

// Holds a GpuCopy, which is never shared: a copy of the holder starts without one.
struct GpuSlot {
  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}
  GpuSlot& operator=(const GpuSlot&) {
    copy.reset();
    return *this;
  }

  std::unique_ptr<GpuCopy> copy;
};

}  // namespace Engine

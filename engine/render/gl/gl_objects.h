#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/render/gpu_copy.h"

namespace Engine {

// GL names that belong to one device. A mesh or a texture may outlive it, and its names then are left alone.
class GlObject : public GpuCopy {
 public:
  // The slot's object; a fresh one if it has none, or one of an earlier device.
  template <class T>
  static T& In(GpuSlot& slot) {
    if (!slot.copy || !static_cast<T&>(*slot.copy).isCurrent()) slot.copy = std::make_unique<T>();
    return static_cast<T&>(*slot.copy);
  }

  // The slot's object, if it has one of this device.
  template <class T>
  static const T* Find(const GpuSlot& slot) {
    return slot.copy && static_cast<const T&>(*slot.copy).isCurrent() ? &static_cast<const T&>(*slot.copy) : nullptr;
  }

  static void AbandonAll() { ++currentDevice_; }

  // How many objects have given their names back so far.
  static int deletions() { return deletions_; }

  GlObject() = default;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  bool isFilled = false;
  // Unlike a name, never given to another object.
  const uint64_t serial = ++made_;

 protected:
  bool isCurrent() const { return device_ == currentDevice_; }
  static void CountDeletion() { ++deletions_; }

 private:
  static inline int currentDevice_ = 0;
  static inline int deletions_ = 0;
  static inline uint64_t made_ = 0;
  int device_ = currentDevice_;
};

struct GlMesh : GlObject {
  GlMesh();
  ~GlMesh() override;

  unsigned layout = 0, vertices = 0, indices = 0;
  std::optional<size_t> firstInstance;  // where the layout reads its instances from, once it has been told
};

struct GlTexture : GlObject {
  GlTexture();
  ~GlTexture() override;

  // Lets cameras draw into the texture, which must be filled.
  void MakeFramebuffer(int width, int height);

  unsigned image = 0, framebuffer = 0, depth = 0;
  int sampling = -1;      // what it was last given to sample by; -1 for nothing
  uint64_t fillings = 0;  // how often it was given pixels, which a picture drawn with it depends on
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_copy.h"

namespace Engine {

struct Vertex {
  Vector3 position;
  Vector2 uv;
  uint32_t color = 0xFFFFFFFF;  // Color::ToBytes
  Vector3 normal;               // zero keeps the full colour under a lit shader
};

// Triangles, whose corners run clockwise seen from the front. Refilling a mesh reuses its memory, and only a mesh that
// changed is sent to the graphics device again.
class Mesh {
 public:
  void Clear();

  // Corners in order around a convex outline.
  void AddPolygon(std::span<const Vertex> corners);
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

  bool empty() const { return indices_.empty(); }
  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const uint32_t> indices() const { return indices_; }
  const Bounds& bounds() const;

 private:
  friend class Device;

  void MarkChanged();

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  mutable std::optional<Bounds> bounds_;
  mutable bool changed_ = true;
  mutable GpuSlot gpu_;
};

}  // namespace Engine

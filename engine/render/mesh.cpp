/*
 * Fills a mesh with polygons and works out its bounds on demand. Whatever alters the vertices must
 * end in MarkChanged, or old bounds would stay in use.
 */
#include "engine/render/mesh.h"

namespace Engine {

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  MarkChanged();
}

void Mesh::AddPolygon(std::span<const Vertex> corners) {
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // A fan around the first corner: four corners from 0 give 0, 1, 2 and 0, 2, 3. Fewer than three
  // give no triangle.
  for (uint32_t last = first + 2; last < vertices_.size(); ++last) {
    for (const uint32_t index : {first, last - 1, last}) indices_.push_back(index);
  }
  MarkChanged();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const Vertex corners[] = {a, b, c, d};
  AddPolygon(corners);
}

// Kept until the next change. An empty mesh answers a point at the origin.
const Bounds& Mesh::bounds() const {
  if (bounds_) return *bounds_;
  const Vector3 first = vertices_.empty() ? Vector3(0) : vertices_[0].position;
  Bounds box{first, first};
  for (const Vertex& vertex : vertices_) box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
  return bounds_.emplace(box);
}

void Mesh::MarkChanged() {
  bounds_.reset();
  changed_ = true;
}

}  // namespace Engine

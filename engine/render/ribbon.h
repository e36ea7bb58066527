#pragma once

#include <span>

#include "engine/core/fields.h"
#include "engine/render/mesh.h"

namespace Engine {

// How a line or a trail looks from its first point to its last.
struct RibbonStyle {
  static void Describe(Fields<RibbonStyle>& fields);

  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;
};

// Refills `mesh` with a band through the points that lies flat to a camera looking along `view`.
void BuildRibbon(Mesh& mesh, std::span<const Vector3> points, const RibbonStyle& style, const Vector3& view);

}  // namespace Engine

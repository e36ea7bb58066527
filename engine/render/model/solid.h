#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

enum class Shape {
  Box,
  Ball,
  Dome,
  Cylinder,
  Cone,
  Pill,
  Wedge,
  Roof,
  Torus,
  Star,
  Quad,
  Disc,
  Extrude,
  Lathe,
  Group,
  Use
};

// What a group hands down to the solids in it.
struct Finish {
  Color color;
  std::optional<Color> fade;  // at the bottom; at a disc's rim
  std::optional<Color> top;   // of the faces that point up
  bool glow = false;
  bool smooth = false;
  glm::bvec3 hideAlong{false}, hideAgainst{false};  // by axis of the whole model
};

// One line of a model.
struct Solid {
  Shape shape = Shape::Box;
  Vector3 size{1};
  std::optional<int> sides;
  float bevel = 0;
  Vector2 taper{1};  // the top's width and depth against the bottom's
  std::vector<Vector2> points;
  Finish finish;

  std::string used;  // the piece or model of a "use", with the colours that it is given
  std::vector<std::pair<std::string, Color>> colors;

  // One for each copy, after mirroring and repeating.
  std::vector<Matrix4> placements;
};

}  // namespace Engine

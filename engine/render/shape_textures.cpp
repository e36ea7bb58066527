/*
 * Computes small white textures whose alpha draws a shape, from a table that pairs each path with
 * a formula. Every texel calls the formula once, at its centre.
 */
#include "engine/render/shape_textures.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

// Texels along each side. Shapes span 2 units, so one unit is 32 texels.
constexpr int kSide = 64;

// Full inside an edge, fading over its last texel.
float Inside(float distanceToEdge) { return Clamp01(distanceToEdge * kSide / 2); }

// `at` runs from -1 to 1.
struct Shape {
  std::string_view path;
  // A plain function pointer, which works because the lambdas capture nothing.
  float (*alpha)(Vector2 at);
};

// The ring is 0.1 to either side of radius 0.88, so it ends at 0.98 like the disc, just inside the
// texture's edge.
constexpr Shape kShapes[] = {
    {"Shapes/Glow", [](Vector2 at) { return glm::smoothstep(0.f, 1.f, 1 - glm::length(at)); }},
    {"Shapes/Disc", [](Vector2 at) { return Inside(0.98f - glm::length(at)); }},
    {"Shapes/Ring", [](Vector2 at) { return Inside(0.1f - std::abs(glm::length(at) - 0.88f)); }},
    {"Shapes/Sparkle",
     [](Vector2 at) { return Inside((1 - std::pow(std::abs(at.x), 0.6f) - std::pow(std::abs(at.y), 0.6f)) / 2); }},
};

}  // namespace

std::shared_ptr<Texture> MakeShapeTexture(std::string_view path) {
  const Shape* shape = std::ranges::find(kShapes, path, &Shape::path);
  if (shape == std::end(kShapes)) return nullptr;
  auto texture = std::make_shared<Texture>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Adding 0.5 samples centres, which keeps shapes symmetrical: x of 0 gives -0.984 and 63
      // gives 0.984.
      texture->SetPixel(x, y, {1, 1, 1, shape->alpha((Vector2(x, y) + 0.5f) * (2.f / kSide) - 1.f)});
    }
  }
  return texture;
}

}  // namespace Engine

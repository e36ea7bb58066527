/*
 * Picks where a particle is born and which way it flies. Draw has Unplaced choose both in the
 * shape's own space, then turns both and shifts the position. `turn` counts whole turns about Y
 * and matters only to circles and cones.
 */
#include "engine/render/particles/emitter_shape.h"

#include <cmath>

namespace Engine {
namespace {

Vector3 Around(float turn) { return {std::cos(glm::radians(turn * 360)), 0, std::sin(glm::radians(turn * 360))}; }
Vector3 Raised(const Vector3& level, float angle) {
  return level * std::cos(glm::radians(angle)) + kUp * std::sin(glm::radians(angle));
}

EmitterShape::Birth Unplaced(const EmitterShape& shape, RandomSource& random, float turn) {
  using Type = EmitterShape::Type;
  switch (shape.type) {
    case Type::Circle: return {Around(turn) * shape.radius, Raised(Around(turn), shape.angle)};
    case Type::Cone: {
      // The root spreads births evenly over the disc: a draw of 0.25 gives half the radius, which
      // holds a quarter of the area.
      const float reach = std::sqrt(random.Range(0.f, 1.f));
      // Straight up in the middle, leaning outwards by the full angle at the rim.
      return {Around(turn) * reach * shape.radius, Raised(Around(turn), 90 - reach * shape.angle)};
    }
    case Type::Box:
      return {Vector3{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * shape.size,
              kUp};
    default: {
      Vector3 direction = RandomDirection(random);
      if (shape.type == Type::Hemisphere) direction.y = std::abs(direction.y);
      // The cube root does the same for a ball's volume: 0.125 gives half the radius.
      return {direction * std::cbrt(random.Range(0.f, 1.f)) * shape.radius, direction};
    }
  }
}

}  // namespace

void EmitterShape::Describe(Fields<EmitterShape>& fields) {
  fields.Add("type", &EmitterShape::type)
      .Add("radius", &EmitterShape::radius)
      .Add("angle", &EmitterShape::angle)
      .Add("size", &EmitterShape::size)
      .Add("position", &EmitterShape::position)
      .Add("rotation", &EmitterShape::rotation);
}

EmitterShape::Birth EmitterShape::Draw(RandomSource& random, float turn) const {
  const Birth birth = Unplaced(*this, random, turn);
  return {position + rotation * birth.position, rotation * birth.direction};
}

Vector3 RandomDirection(RandomSource& random) {
  const float height = random.Range(-1.f, 1.f);
  // Even heights cover the sphere evenly; at height 0.6 the level part is 0.8, so the length stays
  // 1.
  return Around(random.Range(0.f, 1.f)) * std::sqrt(1 - height * height) + kUp * height;
}

}  // namespace Engine

#pragma once

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace Engine {

// Where particles are born, and which way they set off.
struct EmitterShape {
  enum class Type {
    Sphere,      // outwards
    Hemisphere,  // outwards and up
    Cone,        // from a disc, up to `angle` away from +Y
    Circle,      // from a rim in XZ, evenly spaced within a burst, outwards and `angle` up
    Box,         // up
  };

  struct Birth {
    Vector3 position, direction;
  };

  static void Describe(Fields<EmitterShape>& fields);

  // `turn` is how far round a circle this particle belongs, from 0 to 1.
  Birth Draw(RandomSource& random, float turn) const;

  Type type = Type::Sphere;
  float radius = 0;
  float angle = 25;
  Vector3 size{1};
  Vector3 position;
  Quaternion rotation;
};

Vector3 RandomDirection(RandomSource& random);

}  // namespace Engine

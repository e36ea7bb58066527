#pragma once

#include "engine/core/math.h"

namespace Orvane {

struct Plane {
  Engine::Vector3 normal;
  Engine::Vector3 point;  // any point in the plane
};

struct Ray {
  Engine::Vector3 origin;
  Engine::Vector3 direction;
};

}  // namespace Orvane

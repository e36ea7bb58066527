#pragma once

#include "engine/render/model/solid.h"

namespace Engine {

// A flat convex outline, clockwise seen from outside.
using Face = std::vector<Vector3>;

// Points outwards, and is as long as twice the face's area.
Vector3 AreaVector(const Face& face);

// The surface of a solid about its own origin. Empty for an outline that encloses nothing or crosses itself.
std::vector<Face> FacesOf(const Solid& solid);

}  // namespace Engine

#pragma once

#include "engine/core/math.h"

namespace Orvane::BoundsExtension {

// As on a page, the top is where y is smallest.
inline float Top(const Engine::Bounds& bounds) { return bounds.min.y; }
inline float Bottom(const Engine::Bounds& bounds) { return bounds.max.y; }
inline float Left(const Engine::Bounds& bounds) { return bounds.min.x; }
inline float Right(const Engine::Bounds& bounds) { return bounds.max.x; }

}  // namespace Orvane::BoundsExtension

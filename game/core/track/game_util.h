#pragma once

#include "game/core/constants.h"

struct GameUtil {
  // How far along the track's diagonal a point lies, in metres.
  static float CalcDistance(const Engine::Vector3& pos) { return -(Constants::ROT45_NEG * pos).x; }

  // The point of the diagonal at that distance.
  static Engine::Vector3 PointAtDistance(float distance) { return Constants::ROT45 * Engine::Vector3(-distance, 0, 0); }

  // The point of the diagonal after that many cells of track.
  static Engine::Vector3 PointAtLength(int length) { return {-length, 0, length}; }
};

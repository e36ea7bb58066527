/*
 * Stateless helpers for four-way directions, angles, rounding and jump paths. Direction indices 0
 * to 3 mean -z, -x, +z and +x; MoveByDirectionIndex and IsPast both rely on this order and must
 * change together.
 */
#include "framework/foundation/math/math_util.h"

#include <algorithm>
#include <cmath>

namespace Orvane::MathUtil {

using Engine::Vector3;

// Each remainder is at least -3, so adding 8 keeps the sum positive: direction 0 with offset -1
// gives 7 % 4 = 3.
int AddDirectionIndex(int currDir, int offset) { return (currDir % 4 + offset % 4 + 8) % 4; }

Vector3 MoveByDirectionIndex(int currDir, float dist) {
  switch (currDir) {
    case 0: return {0, 0, -dist};
    case 1: return {-dist, 0, 0};
    case 2: return {0, 0, dist};
    case 3: return {dist, 0, 0};
    // Indices are not wrapped here: 4 means no movement.
    default: return {};
  }
}

Vector3 MoveByDirectionIndex(int currDir, const Vector3& from, float dist) {
  return from + MoveByDirectionIndex(currDir, dist);
}

// Strict, so a position exactly on the target is not past it.
bool IsPast(int dirIndex, const Vector3& pos, const Vector3& target) {
  switch (dirIndex) {
    case 0: return pos.z < target.z;
    case 1: return pos.x < target.x;
    case 2: return pos.z > target.z;
    case 3: return pos.x > target.x;
    default: return false;
  }
}

Vector3 CalcPostionOnCircle(float radius, float deg, float cx, float cy) {
  const float angle = glm::radians(deg);
  return {std::cos(angle) * radius + cx, std::sin(angle) * radius + cy, 0};
}

float ToPositiveAngle(float angle) {
  const float rest = std::fmod(angle, 360.f);
  // Whole turns keep their sign's meaning: 720 gives 360, but 0 and -360 give 0.
  if (rest == 0) return angle > 0 ? 360 : 0;
  return rest < 0 ? rest + 360 : rest;
}

float AngleY(const Vector3& v1, const Vector3& v2) {
  const Vector3 raised(v1.x, v2.y, v1.z);
  const float cosine = glm::dot(v1, raised), sine = glm::length(glm::cross(v1, raised));
  return cosine == 0 && sine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

// Takes the shorter way round: 350 and 10 give 20. The angles must be at most 360 apart.
float BetweeenAngle(float a, float b) { return std::min(std::abs(a - b), 360 - std::abs(a - b)); }

// By default, ties go to the even multiple: 2.5 to the nearest 1 gives 2.
float RoundToNearest(float v, float roundToNearest) { return std::nearbyint(v / roundToNearest) * roundToNearest; }

bool IsSame(float a, float b) { return std::abs(a - b) < 0.01f; }

float CalcJumpDistance(float velocityX, float velocityY, float gravity) {
  const float riseTime = velocityY / gravity;
  // With velocityY and gravity both 10, the rise takes 1, the peak is 5 and the fall takes 1, so
  // the distance is 2 * velocityX.
  const float peak = riseTime * velocityY - 0.5f * riseTime * riseTime * gravity;
  return (riseTime + std::sqrt(2 * peak / gravity)) * velocityX;
}

std::vector<Vector3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                       const Vector3& initialPos) {
  std::vector<Vector3> points;
  for (int i = 0; i < length; ++i) {
    // Spreads the points over times 0 to 1, both included. The lower bound of 1 avoids 0 / 0 for a
    // single point.
    const float time = static_cast<float>(i) / static_cast<float>(std::max(length - 1, 1));
    points.push_back(initialPos + Vector3(velocityX * time, velocityY * time - 0.5f * gravity * time * time, 0));
  }
  return points;
}

}  // namespace Orvane::MathUtil

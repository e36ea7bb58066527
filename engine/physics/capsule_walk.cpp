#include "engine/physics/capsule_walk.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kSkin = 0.002f;
constexpr float kShortestMotion = 1e-6f;
constexpr int kMostSlides = 4;
constexpr int kMostStrides = 16;

Vector3 SlideAlong(const Vector3& motion, const Vector3& normal) { return motion - normal * glm::dot(motion, normal); }

}  // namespace

Bounds CapsuleWalk::Reach(const Shape& capsule, const Vector3& motion) {
  const Bounds own = capsule.bounds();
  const float slack = glm::length(motion) + capsule.radius;
  return {own.min - slack, own.max + slack};
}

CapsuleWalk::CapsuleWalk(const Shape& capsule, float slopeLimit, std::span<const BroadPhase::Candidate> obstacles,
                         std::vector<Touch>& touches)
    : capsule_(capsule),
      leastGroundNormal_(std::cos(glm::radians(slopeLimit))),
      obstacles_(obstacles),
      touches_(touches) {
  capsule_.radius = std::max(capsule.radius - kSkin, kSkin);
}

// Going across and going up or down take turns, in strides short enough that a slow frame follows the same arc.
void CapsuleWalk::Move(const Vector3& motion) {
  StepOutOfObstacles();
  const int strides = std::clamp(CeilToInt(glm::length(motion) / capsule_.radius), 1, kMostStrides);
  const Vector3 stride = motion / static_cast<float>(strides);
  for (int i = 0; i < strides; ++i) {
    MoveAcross({stride.x, 0, stride.z});
    MoveVertically({0, stride.y, 0});
  }
  if (motion.y <= 0) FeelForGround();
}

// The deepest first: out of a floor that is upwards, which also clears the neighbouring cube's edge.
void CapsuleWalk::StepOutOfObstacles() {
  for (int i = 0; i < kMostSlides; ++i) {
    Separation deepest{kSkin / 2, {}};
    Collider* collider = nullptr;
    for (const auto& obstacle : obstacles_) {
      const Separation separation = Separate(capsule_, obstacle.shape);
      if (separation.gap >= deepest.gap) continue;
      deepest = separation;
      collider = obstacle.collider;
    }
    if (!collider) return;
    capsule_.center += deepest.normal * (kSkin - deepest.gap);
    Record(collider, deepest.normal);
  }
}

void CapsuleWalk::MoveAcross(Vector3 motion) {
  const Vector3 wanted = motion;
  for (int i = 0; i < kMostSlides && glm::dot(motion, wanted) > 0; ++i) {
    const std::optional<Vector3> normal = Advance(motion);
    if (!normal) return;
    // Anything too steep to stand on counts as a sheer wall, so that pushing against an edge never lifts the capsule.
    if (!IsGround(*normal)) motion.y = 0;
    motion = SlideAlong(motion, IsGround(*normal) ? *normal : Normalized({normal->x, 0, normal->z}));
  }
}

void CapsuleWalk::MoveVertically(Vector3 motion) {
  const float wanted = motion.y;
  for (int i = 0; i < kMostSlides && motion.y * wanted > 0; ++i) {
    const std::optional<Vector3> normal = Advance(motion);
    if (!normal || IsGround(wanted < 0 ? *normal : -*normal)) return;
    motion = SlideAlong(motion, *normal);
  }
}

void CapsuleWalk::FeelForGround() {
  for (const auto& [collider, shape] : obstacles_) {
    const auto [gap, normal] = Separate(capsule_, shape);
    if (gap > 1.5f * kSkin || !IsGround(normal)) continue;
    isGrounded_ = true;
    Record(collider, normal);
  }
}

// Goes as far as it can and leaves the rest in `motion`. Gives the normal of what stopped it, if anything did.
std::optional<Vector3> CapsuleWalk::Advance(Vector3& motion) {
  const float length = glm::length(motion);
  if (length < kShortestMotion) return std::nullopt;
  const Vector3 direction = motion / length;

  SweepHit first{length + kSkin, {}};
  Collider* blocker = nullptr;
  for (const auto& [collider, shape] : obstacles_) {
    if (const auto hit = Sweep(capsule_, direction, first.distance, shape)) {
      first = *hit;
      blocker = collider;
    }
  }
  const float free = blocker ? std::max(0.0f, first.distance + kSkin / glm::dot(first.normal, direction)) : length;
  capsule_.center += direction * free;
  motion = direction * (length - free);
  if (!blocker) return std::nullopt;
  Record(blocker, first.normal);
  return first.normal;
}

void CapsuleWalk::Record(Collider* collider, const Vector3& normal) {
  if (std::ranges::find(touches_, collider, &Touch::collider) == touches_.end()) touches_.push_back({collider, normal});
}

}  // namespace Engine

/*
 * Builds tweens on Timeline, which calls a function with the eased progress and a callback at the
 * end. Float turns that progress into a value, and the moves and the rotation go through To, which
 * reads its start value on the first call. A shake instead queues an offset in Shakes for each
 * frame, and leaves the transform itself alone.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/shakes.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

Tween LocalMoveAxis(Transform& target, int axis, float to, float duration) {
  const auto get = [&target, axis] { return target.localPosition()[axis]; };
  const auto set = [&target, axis](float value) {
    // Read afresh each time, so that tweens of the other axes, or a script, can move the same
    // target meanwhile.
    Vector3 position = target.localPosition();
    position[axis] = value;
    target.setLocalPosition(position);
  };
  return Tweens::To(target, get, set, to, duration);
}

// The points that a shake swings through, from rest to rest.
std::vector<Vector3> ShakePoints(int swings, float strength, float randomness, bool fadeOut) {
  // Shakes made in the same frame with the same settings swing alike.
  RandomSource random(static_cast<uint64_t>(Time::frameCount()));
  std::vector<Vector3> points(swings + 1, Vector3(0));
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 1; i < swings; ++i) {
    // With 4 swings the points 1 to 3 get 1, 0.75 and 0.5 of the strength; points 0 and 4 stay at
    // rest.
    const float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
    points[i] = AngleAxis(angle, kForward) * kRight * (strength * fade);
    angle += 180 + random.Range(-randomness, randomness);
  }
  return points;
}

}  // namespace

Tween Tweens::DelayedCall(Owner owner, float delay, std::function<void()> callback) {
  // The callback hangs on completion, so a kill or the loss of the owner cancels it.
  return Tween(Timeline::Start(owner, delay, nullptr)).OnComplete(std::move(callback));
}

Tween Tweens::Float(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
  return Tween(Timeline::Start(owner, duration, [from, to, set = std::move(set)](float fraction) {
    set(fraction == 1 ? to : from + (to - from) * fraction);
  }));
}

Tween Tweens::LocalMoveX(Transform& target, float to, float duration) { return LocalMoveAxis(target, 0, to, duration); }
Tween Tweens::LocalMoveY(Transform& target, float to, float duration) { return LocalMoveAxis(target, 1, to, duration); }
Tween Tweens::LocalMoveZ(Transform& target, float to, float duration) { return LocalMoveAxis(target, 2, to, duration); }

Tween Tweens::LocalRotate(Transform& target, const Vector3& to, float duration) {
  const auto get = [&target] {
    // A hair below 360 is rounding, and must not cost a whole turn.
    const Vector3 angles = target.localEulerAngles();
    // 359.995 becomes -0.005, so that a turn to 0 barely moves.
    return angles - 360.0f * glm::step(359.99f, angles);
  };
  return To(target, get, std::bind_front(&Transform::setLocalEulerAngles, &target), to, duration);
}

Tween Tweens::ShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  // At least two, or there would be no point between the two at rest.
  const int swings = std::max(2, RoundToInt(duration * static_cast<float>(vibrato)));
  const auto show = [&target, swings, points = ShakePoints(swings, strength, randomness, fadeOut)](float swung) {
    // At the very end `swung` equals `swings`; the clamp keeps `from` on the last swing, so that
    // `from + 1` is still a valid index.
    const int from = std::clamp(static_cast<int>(swung), 0, swings - 1);
    const Vector3 offset = Lerp(points[from], points[from + 1], swung - static_cast<float>(from));
    Shakes::Add(target, target.localRotation() * offset);
  };
  return Float(target, 0, static_cast<float>(swings), duration, show).SetEase(Ease::Linear);
}

// Linear, because the eased progress is what places the parts in time. The length starts at 0 and
// grows with each part inserted.
Tween Tweens::Sequence(Owner owner) { return Tween(Timeline::Start(owner, 0, nullptr)).SetEase(Ease::Linear); }

void Tweens::KillAll(Owner owner) { Timeline::KillAll(owner); }
void Tweens::Update() { Timeline::AdvanceAll(); }
void Tweens::Clear() { Timeline::Clear(); }

}  // namespace Engine

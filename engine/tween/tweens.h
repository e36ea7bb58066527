#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {

class Transform;

// Makes and runs tweens. A tween plays from the next frame on, in game time and with Ease::Default unless told
// otherwise, and is dropped with its owner. A tween of a transform is owned by that transform. Main thread only.
class Tweens {
 public:
  static Tween DelayedCall(Owner owner, float delay, std::function<void()> callback);

  // Hands `set` the values from `from` to `to`.
  static Tween Float(Owner owner, float from, float to, float duration, std::function<void(float)> set);

  // Moves a value from whatever `get` gives when the tween begins.
  template <class T, class Get, class Set>
  static Tween To(Owner owner, Get get, Set set, T to, float duration) {
    return Float(owner, 0, 1, duration, [get, set, to, from = std::optional<T>()](float fraction) mutable {
      if (!from) from = get();
      set(fraction == 1 ? to : *from + (to - *from) * fraction);
    });
  }

  static Tween LocalMoveX(Transform& target, float to, float duration);
  static Tween LocalMoveY(Transform& target, float to, float duration);
  static Tween LocalMoveZ(Transform& target, float to, float duration);

  // Runs through the Euler angles themselves, from 0 <= angle < 360, so that a yaw of 450 is more than a full turn.
  static Tween LocalRotate(Transform& target, const Vector3& to, float duration);

  // Swings the target across its view direction `vibrato` times a second, by up to `strength` units; each swing strays
  // up to `randomness` degrees from straight back. The offset is there only from the end of the late update to the next
  // frame, so scripts go on moving the target as if it were still.
  static Tween ShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness = 90,
                             bool fadeOut = true);

  // An empty, linear tween to Insert and Append others into.
  static Tween Sequence(Owner owner);

  static void KillAll(Owner owner);

  // For the frame loop.
  static void Update();
  static void Clear();
};

}  // namespace Engine

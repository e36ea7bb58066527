#pragma once

#include <functional>

#include "engine/core/owner.h"
#include "engine/tween/ease.h"

namespace Engine {

class Timeline;

// Names a tween that Tweens made. Dropping it leaves the tween running, and every operation does nothing once the
// tween has completed, been killed or lost its owner. Any of them may be called from the tween's own callbacks.
class Tween {
 public:
  Tween() = default;
  Tween(std::nullptr_t) {}
  explicit Tween(Timeline& timeline);

  // Playing or paused.
  explicit operator bool() const;

  Tween SetEase(Ease ease) const;
  Tween IgnoreTimeScale(bool ignore = true) const;
  Tween OnComplete(std::function<void()> callback) const;

  // Takes `part` over, to run from `time` on within this tween, which grows to hold it. Parts pick up their start
  // values when their time comes.
  Tween Insert(float time, Tween part) const;

  void Pause() const;
  void Play() const;

  // Leaves the value where it is, and does not complete.
  void Kill() const;

 private:
  Ref<Timeline> timeline_;
};

}  // namespace Engine

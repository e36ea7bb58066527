/*
 * Passes each call on to the timeline behind the handle, if there still is one. The setters return
 * a copy of the handle, so calls can be chained.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace Engine {

Tween::Tween(Timeline& timeline) : timeline_(timeline) {}

// The reference alone is not enough, since a timeline may outlast its owner until the next update.
Tween::operator bool() const { return timeline_ && timeline_->isLive(); }

Tween Tween::SetEase(Ease ease) const {
  if (timeline_) timeline_->ease = ease;
  return *this;
}

Tween Tween::IgnoreTimeScale(bool ignore) const {
  if (timeline_) timeline_->ignoresTimeScale = ignore;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (timeline_) timeline_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Insert(float time, Tween part) const {
  if (timeline_ && part) timeline_->Adopt(time, *part.timeline_);
  return *this;
}

void Tween::Pause() const {
  if (timeline_) timeline_->isPaused = true;
}

void Tween::Play() const {
  if (timeline_) timeline_->isPaused = false;
}

void Tween::Kill() const {
  if (timeline_) timeline_->Retire();
}

}  // namespace Engine

/*
 * Gathers game time in deltaTime_ and moves on a frame whenever it exceeds frameTime_, so one slow
 * update can pass several frames. Wake finds out whether there is anything to show or animate, and
 * playback relies on those flags afterwards.
 */
#include "framework/ui/frames/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr float kShortestFrame = 0.001f;
constexpr float kForever = std::numeric_limits<float>::infinity();

float FrameTimeAt(int fps) { return fps > 0 ? 1.f / fps : kForever; }

}  // namespace

void FrameAnimation::Describe(Fields<FrameAnimation>& fields) {
  fields.Add("fps", &FrameAnimation::fps_)
      .Add("useFrameDuration", &FrameAnimation::useFrameDuration)
      .Add("speed", &FrameAnimation::speed_)
      .Add("useLoop", &FrameAnimation::useLoop_)
      .Add("playOnAwake", &FrameAnimation::playOnAwake)
      .Add("onComplete", &FrameAnimation::onComplete)
      .Method("Play", &FrameAnimation::Play)
      .Method("Stop", &FrameAnimation::Stop)
      .Method("Pause", &FrameAnimation::Pause)
      .Method("Resume", &FrameAnimation::Resume)
      .Method("Show", &FrameAnimation::Show)
      .Method("Hide", &FrameAnimation::Hide);
}

void FrameAnimation::setFramesPerSecond(int fps) {
  fps_ = fps;
  SetFrameTime(FrameTimeAt(fps));
}

void FrameAnimation::setAnimationSpeed(float speed) {
  speed_ = speed;
  TakeFrameTime();
}

void FrameAnimation::Play() {
  Reset();
  // This has to follow Reset, which clears the flag through GotoAndStop.
  isPlaying_ = true;
}

void FrameAnimation::Reset() {
  GotoAndStop(0);
  if (useFrameDuration) TakeFrameTime();
}

void FrameAnimation::GotoAndStop(int frame) {
  idx_ = HasFrame(frame) ? frame : 0;
  if (hasSprite_ && HasFrame(frame)) Display(frame);
  deltaTime_ = 0;
  isPlaying_ = false;
}

void FrameAnimation::Wake() {
  hasSprite_ = hasTarget() && totalFrames() > 0;
  hasAnimation_ = hasTarget() && fps_ > 0 && totalFrames() > 1;
  TakeFrameTime();
  // Something that woke earlier may already have asked it to play.
  if (playOnAwake || isPlaying_) Play();
  ready_ = true;
}

void FrameAnimation::Update() {
  // A held frame gathers no time, which would otherwise all be spent at once when the speed comes
  // back.
  if (!hasAnimation_ || !isPlaying_ || frameTime_ == kForever) return;
  deltaTime_ += Time::deltaTime();
  while (hasAnimation_ && isPlaying_ && frameTime_ < deltaTime_) Advance();
}

void FrameAnimation::Advance() {
  // Subtracting keeps the remainder: with frames of 0.1 seconds, 0.25 gathered passes two frames
  // and leaves 0.05.
  deltaTime_ -= frameTime_;
  if (++idx_ >= totalFrames()) {
    idx_ = 0;
    isPlaying_ = useLoop_;
    if (!isPlaying_) deltaTime_ = 0;
    // The index and flags are settled before the listeners run, since one may call Play or Stop;
    // the lines below and the loop in Update read them afresh. Without looping, the index is back
    // at 0 while the last picture stays up.
    onComplete.Fire();
  }
  if (useFrameDuration) TakeFrameTime();
  if (isPlaying_ && hasTarget() && HasFrame(idx_)) Display(idx_);
}

void FrameAnimation::TakeFrameTime() {
  SetFrameTime(useFrameDuration && HasFrame(idx_) ? DurationOf(idx_) : FrameTimeAt(fps_));
}

void FrameAnimation::SetFrameTime(float seconds) {
  // At speed 2 a frame of 0.1 seconds lasts 0.05. The lower limit matters to the loop in Update,
  // which could not use up its time with a frame time of 0.
  frameTime_ = speed_ > 0 ? std::max(kShortestFrame, seconds / speed_) : kForever;
}

}  // namespace Orvane

/*
 * Builds the frame list from the sprite names in an atlas and shows a frame by giving its name to
 * the image. The base class does the timing and decides which frame is due.
 */
#include "framework/ui/frames/atlas_frame_animation_ex.h"

namespace Orvane {

using namespace Engine;

namespace {

// Seconds for a frame found by prefix; it counts only while useFrameDuration is on.
constexpr float kRebuiltFrameDuration = 0.1f;

}  // namespace

void AtlasFrameAnimationInfo::Describe(Fields<AtlasFrameAnimationInfo>& fields) {
  fields.Add("frame", &AtlasFrameAnimationInfo::frame).Add("duration", &AtlasFrameAnimationInfo::duration);
}

void AtlasFrameAnimationEx::Describe(Fields<AtlasFrameAnimationEx>& fields) {
  fields.Inherit<FrameAnimation>()
      .Add("sprTarget", &AtlasFrameAnimationEx::sprTarget)
      .Add("frames", &AtlasFrameAnimationEx::frames)
      .Add("useSnap", &AtlasFrameAnimationEx::useSnap)
      .Add("framePrefix", &AtlasFrameAnimationEx::framePrefix_);
}

void AtlasFrameAnimationEx::setNamePrefix(std::string_view prefix) {
  if (prefix == framePrefix_) return;
  framePrefix_ = prefix;
  RebuildFrames(kRebuiltFrameDuration);
  // Both ways return to frame 0, since the old index may lie past the end of the new list. Reset
  // alone would stop an animation that was running.
  isPlaying() ? Play() : Reset();
}

void AtlasFrameAnimationEx::RebuildFrames(float defaultDuration) {
  frames.clear();
  if (!sprTarget) return;
  for (std::string& name : sprTarget->atlas().NamesStartingWith(framePrefix_)) {
    frames.push_back({{std::move(name)}, defaultDuration});
  }
}

void AtlasFrameAnimationEx::Display(int frame) {
  // The index is not checked here; the base tests the range before it calls.
  sprTarget->setSpriteName(frames[frame].frame.text);
  if (useSnap) sprTarget->MakePixelPerfect();
}

}  // namespace Orvane

#pragma once

#include "engine/ui/widgets/image.h"
#include "framework/ui/frames/frame_animation.h"

namespace Orvane {

struct AtlasFrameAnimationInfo {
  static void Describe(Engine::Fields<AtlasFrameAnimationInfo>& fields);

  Engine::SpriteName frame;
  float duration = 0;  // seconds
};

// Swaps the sprite of an image of the interface.
class AtlasFrameAnimationEx : public FrameAnimation {
 public:
  static void Describe(Engine::Fields<AtlasFrameAnimationEx>& fields);

  Engine::Ref<Engine::Image> target() const { return sprTarget; }
  int totalFrames() const override { return static_cast<int>(frames.size()); }

  // A new prefix rebuilds the frames and goes back to the first.
  const std::string& namePrefix() const { return framePrefix_; }
  void setNamePrefix(std::string_view prefix);

  // Takes every sprite of the atlas whose name has the prefix, in the order of their names.
  void RebuildFrames(float defaultDuration);

  Engine::Ref<Engine::Image> sprTarget;
  std::vector<AtlasFrameAnimationInfo> frames;
  bool useSnap = true;  // the image takes each sprite's size

 private:
  bool hasTarget() const override { return static_cast<bool>(sprTarget); }
  float DurationOf(int frame) const override { return frames[frame].duration; }
  void Display(int frame) override;

  std::string framePrefix_;
};

}  // namespace Orvane

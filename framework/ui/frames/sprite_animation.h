#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/ui/frames/frame_animation.h"

namespace Orvane {

struct SpriteAnimationInfo {
  static void Describe(Engine::Fields<SpriteAnimationInfo>& fields);

  std::shared_ptr<Engine::Sprite> frame;
  float duration = 0;  // seconds
};

// Swaps the sprite of a sprite renderer.
class SpriteAnimation : public FrameAnimation {
 public:
  static void Describe(Engine::Fields<SpriteAnimation>& fields);

  Engine::Ref<Engine::SpriteRenderer> target() const { return sprTarget; }
  int totalFrames() const override { return static_cast<int>(frames.size()); }

  // Destroys at once the target's object if that is a SpriteObject, and otherwise its own.
  void Dispose();

  Engine::Ref<Engine::SpriteRenderer> sprTarget;
  std::vector<SpriteAnimationInfo> frames;

 private:
  bool hasTarget() const override { return static_cast<bool>(sprTarget); }
  float DurationOf(int frame) const override { return frames[frame].duration; }
  void Display(int frame) override { sprTarget->sprite = frames[frame].frame; }
};

}  // namespace Orvane

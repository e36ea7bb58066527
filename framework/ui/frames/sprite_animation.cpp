/*
 * Registers the fields of an animation on a sprite renderer, and takes one down for good in
 * Dispose.
 */
#include "framework/ui/frames/sprite_animation.h"

#include "framework/ui/frames/sprite_object.h"

namespace Orvane {

using namespace Engine;

void SpriteAnimationInfo::Describe(Fields<SpriteAnimationInfo>& fields) {
  fields.Add("frame", &SpriteAnimationInfo::frame).Add("duration", &SpriteAnimationInfo::duration);
}

void SpriteAnimation::Describe(Fields<SpriteAnimation>& fields) {
  fields.Inherit<FrameAnimation>()
      .Add("sprTarget", &SpriteAnimation::sprTarget)
      .Add("frames", &SpriteAnimation::frames)
      .Method("Dispose", &SpriteAnimation::Dispose);
}

void SpriteAnimation::Dispose() {
  const bool targetIsSpriteObject = sprTarget && sprTarget->GetComponent<SpriteObject>();
  (targetIsSpriteObject ? sprTarget->sceneObject() : sceneObject()).DestroyImmediate();
  sprTarget = nullptr;
  onComplete.Clear();
  // When the target's object was the one destroyed, this component can live on; clearing the
  // base's flags keeps Update and GotoAndStop from showing frames.
  Abandon();
}

}  // namespace Orvane

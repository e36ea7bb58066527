#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// What a play of a clip covered in one frame, in unwrapped seconds.
struct ClipStretch {
  double from;
  double to;
  bool includesFrom;  // only at the start of a play; otherwise that moment was the last frame's `to`
};

// Calls the events that the stretch passed on the object's behaviours, each at most once. They may do anything, to the
// clip's events too.
void FireClipEvents(AnimationClip& clip, const ClipStretch& stretch, SceneObject& object);

}  // namespace Engine

#pragma once

#include "engine/animation/clip_animation.h"

namespace Orvane::AnimationUtil {

// An empty name plays nothing.
inline void Play(Engine::Ref<Engine::ClipAnimation> anim, std::string_view name) {
  if (anim && !name.empty()) anim->Play(name);
}

}  // namespace Orvane::AnimationUtil

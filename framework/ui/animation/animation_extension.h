#pragma once

#include "framework/ui/animation/animation_end_listener.h"

// Each operation does nothing, or gives nothing, when the animation or the state is missing. The forms without a name
// use the default clip unless they say otherwise.
namespace Orvane::AnimationExtension {

using AnimationRef = Engine::Ref<Engine::ClipAnimation>;
using ListenerRef = Engine::Ref<AnimationEndListener>;

// An animation, or the one that a listener drives.
struct Target {
  Target(AnimationRef animation) : anim(animation) {}
  Target(ListenerRef listener) : anim(listener ? listener->anim : nullptr) {}
  Target(Engine::ClipAnimation& animation) : anim(animation) {}
  Target(AnimationEndListener& listener) : anim(listener.anim) {}

  AnimationRef anim;
};

std::string_view GetDefaultName(Target target);
std::vector<std::string> GetAnimationNames(Target target);

// 0 to 1, within the present repeat.
float GetProgress(Target target);
float GetProgress(Target target, std::string_view name);

// Of every state; of the state of the listener's clip; of one state.
void SetSpeed(AnimationRef anim, float speed);
void SetSpeed(ListenerRef listener, float speed);
void SetSpeed(Target target, std::string_view name, float speed);

// Stops the animation, and leaves the state at `time` with speed 1.
void Stop(Target target, float time);
void Stop(Target target, std::string_view name, float time);

// From the start at speed 1, whatever `speed` says.
void NormalPlay(Target target, float speed = 1);
void NormalPlay(Target target, std::string_view name, float speed = 1);

void ReversePlay(Target target);
void ReversePlay(Target target, std::string_view name);

}  // namespace Orvane::AnimationExtension

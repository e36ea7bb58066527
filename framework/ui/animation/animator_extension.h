#pragma once

#include "engine/animation/animator.h"

// Each operation gives false, 0 or nothing for a missing animator. A layer's focus state is the one that it is moving
// to during a transition, and its current state otherwise.
namespace Orvane::AnimatorExtension {

using AnimatorRef = Engine::Ref<Engine::Animator>;

inline constexpr std::string_view BASE_LAYER_NAME = "Base Layer.";

bool HasParameter(AnimatorRef animator, std::string_view name);

Engine::AnimatorStateInfo GetFocusStateInfo(AnimatorRef animator, int layerIndex);
std::shared_ptr<Engine::AnimationClip> GetFocusClipInfo(AnimatorRef animator, int layerIndex);

// A state plays while it loops or has not reached its end.
bool IsPlaying(AnimatorRef animator, int layerIndex);
bool IsPlaying(AnimatorRef animator, std::string_view stateName, int layerIndex);
bool IsPlaying(AnimatorRef animator, int fullPathHash, int layerIndex);

float GetAnimatorStateLength(AnimatorRef animator, int layerIndex);

// Of the controller's first clip, or its first of that name, on whichever layer.
float GetAnimationClipLengh(AnimatorRef animator, int layerIndex);
float GetAnimationClipLengh(AnimatorRef animator, std::string_view clipName, int layerIndex);

float GetNormalizedTime(AnimatorRef animator, int layerIndex);
float GetNormalizedTime(AnimatorRef animator, int fullPathHash, int layerIndex);

// GetTime gives seconds, whereas SetTime takes a normalised time.
float GetTime(AnimatorRef animator, int layerIndex);
void SetTime(AnimatorRef animator, float time, int layerIndex);

}  // namespace Orvane::AnimatorExtension

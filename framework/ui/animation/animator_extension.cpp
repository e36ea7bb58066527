#include "framework/ui/animation/animator_extension.h"

#include <algorithm>

namespace Orvane::AnimatorExtension {
namespace {

using namespace Engine;

std::vector<std::shared_ptr<AnimationClip>> ClipsOf(AnimatorRef animator) {
  if (!animator || !animator->controller()) return {};
  return animator->controller()->clips();
}

}  // namespace

bool HasParameter(AnimatorRef animator, std::string_view name) {
  return animator && animator->controller() && std::ranges::count(animator->controller()->parameters, name) > 0;
}

AnimatorStateInfo GetFocusStateInfo(AnimatorRef animator, int layerIndex) {
  if (!animator) return {};
  return animator->IsInTransition(layerIndex) ? animator->GetNextState(layerIndex)
                                              : animator->GetCurrentState(layerIndex);
}

std::shared_ptr<AnimationClip> GetFocusClipInfo(AnimatorRef animator, int layerIndex) {
  if (!animator) return nullptr;
  return animator->IsInTransition(layerIndex) ? animator->GetNextClip(layerIndex)
                                              : animator->GetCurrentClip(layerIndex);
}

bool IsPlaying(AnimatorRef animator, int layerIndex) {
  const AnimatorStateInfo state = GetFocusStateInfo(animator, layerIndex);
  return GetFocusClipInfo(animator, layerIndex) && (state.loop || state.normalizedTime < 1);
}

bool IsPlaying(AnimatorRef animator, std::string_view stateName, int layerIndex) {
  if (stateName.empty() || !IsPlaying(animator, layerIndex)) return false;
  std::string fullName =
      layerIndex == 0 ? std::string(BASE_LAYER_NAME) : std::string(animator->GetLayerName(layerIndex)) + '.';
  return GetFocusStateInfo(animator, layerIndex).IsName(fullName.append(stateName));
}

bool IsPlaying(AnimatorRef animator, int fullPathHash, int layerIndex) {
  return GetFocusStateInfo(animator, layerIndex).fullPathHash == fullPathHash && IsPlaying(animator, layerIndex);
}

float GetAnimatorStateLength(AnimatorRef animator, int layerIndex) {
  return GetFocusStateInfo(animator, layerIndex).length;
}

float GetAnimationClipLengh(AnimatorRef animator, int /*layerIndex*/) {
  const auto clips = ClipsOf(animator);
  return clips.empty() ? 0 : clips.front()->length();
}

float GetAnimationClipLengh(AnimatorRef animator, std::string_view clipName, int /*layerIndex*/) {
  for (const auto& clip : ClipsOf(animator)) {
    if (clip->name == clipName) return clip->length();
  }
  return 0;
}

float GetNormalizedTime(AnimatorRef animator, int layerIndex) {
  return GetFocusStateInfo(animator, layerIndex).normalizedTime;
}

float GetNormalizedTime(AnimatorRef animator, int fullPathHash, int layerIndex) {
  const AnimatorStateInfo state = GetFocusStateInfo(animator, layerIndex);
  return state.fullPathHash == fullPathHash ? state.normalizedTime : 0;
}

float GetTime(AnimatorRef animator, int layerIndex) {
  const AnimatorStateInfo state = GetFocusStateInfo(animator, layerIndex);
  return state.length * state.normalizedTime;
}

void SetTime(AnimatorRef animator, float time, int layerIndex) {
  if (const auto clip = GetFocusClipInfo(animator, layerIndex)) animator->Play(clip->name, layerIndex, time);
}

}  // namespace Orvane::AnimatorExtension

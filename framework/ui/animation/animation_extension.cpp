#include "framework/ui/animation/animation_extension.h"

#include <cmath>

namespace Orvane::AnimationExtension {
namespace {

using namespace Engine;

ClipState* FindState(Target target, std::string_view name) {
  return target.anim ? target.anim->FindState(name) : nullptr;
}

void PlayFrom(Target target, std::string_view name, float normalizedTime, float speed) {
  ClipState* state = FindState(target, name);
  if (!state) return;
  state->speed = speed;
  state->setNormalizedTime(normalizedTime);
  target.anim->Play(name);
}

}  // namespace

std::string_view GetDefaultName(Target target) {
  return target.anim && target.anim->clip() ? std::string_view(target.anim->clip()->name) : "";
}

std::vector<std::string> GetAnimationNames(Target target) {
  std::vector<std::string> names;
  if (!target.anim) return names;
  for (const ClipState& state : target.anim->states()) names.push_back(state.name());
  return names;
}

float GetProgress(Target target) { return GetProgress(target, GetDefaultName(target)); }

float GetProgress(Target target, std::string_view name) {
  const ClipState* state = FindState(target, name);
  const float progress = state ? state->normalizedTime() : 0;
  return Clamp01(progress > 1 ? std::fmod(progress, 1.0f) : progress);
}

void SetSpeed(AnimationRef anim, float speed) {
  if (!anim) return;
  for (ClipState& state : anim->states()) state.speed = speed;
}

void SetSpeed(ListenerRef listener, float speed) {
  if (listener && listener->clip) SetSpeed(listener, listener->clip->name, speed);
}

void SetSpeed(Target target, std::string_view name, float speed) {
  if (ClipState* state = FindState(target, name)) state->speed = speed;
}

void Stop(Target target, float time) { Stop(target, GetDefaultName(target), time); }

void Stop(Target target, std::string_view name, float time) {
  if (target.anim) target.anim->Stop();
  ClipState* state = FindState(target, name);
  if (!state) return;
  state->speed = 1;
  state->time = time;
}

void NormalPlay(Target target, float speed) { NormalPlay(target, GetDefaultName(target), speed); }
void NormalPlay(Target target, std::string_view name, float /*speed*/) { PlayFrom(target, name, 0, 1); }

void ReversePlay(Target target) { ReversePlay(target, GetDefaultName(target)); }
void ReversePlay(Target target, std::string_view name) { PlayFrom(target, name, 1, -1); }

}  // namespace Orvane::AnimationExtension

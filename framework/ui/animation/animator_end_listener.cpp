#include "framework/ui/animation/animator_end_listener.h"

#include "engine/core/log.h"

namespace Orvane {

using namespace Engine;

void AnimatorEndListener::Describe(Fields<AnimatorEndListener>& fields) {
  fields.Add("anim", &AnimatorEndListener::anim).Method("OnEnd", &AnimatorEndListener::OnEnd);
}

void AnimatorEndListener::Play(std::string name, EndCallback onEnd) {
  onEnd_ = std::move(onEnd);
  anim->speed = 1;
  anim->setEnabled(true);
  anim->Play(name);
  stateName_ = std::move(name);
  isPlaying_ = true;
}

void AnimatorEndListener::Play(EndCallback onEnd) {
  if (const auto clip = anim->GetCurrentClip(0)) Play(clip->name, std::move(onEnd));
}

void AnimatorEndListener::Stop() {
  isPlaying_ = false;
  onEnd_ = nullptr;
  stateName_.clear();
  if (!anim) return;
  anim->speed = 0;
  anim->setEnabled(false);
}

void AnimatorEndListener::OnEnd() {
  Log::Info("XXXXXXXX  OnEnd  XXXXXXXXX");
  std::exchange(onEnd_, nullptr)();
}

void AnimatorEndListener::Update() {
  if (!isPlaying_ || !anim) return;
  const AnimatorStateInfo state = anim->GetCurrentState(0);
  if (state.loop || state.normalizedTime < 1) return;
  anim->Play(stateName_, 0, 1);
  std::exchange(onEnd_, nullptr)();
  Stop();
}

}  // namespace Orvane

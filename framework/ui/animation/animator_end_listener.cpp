#include "framework/ui/animation/animator_end_listener.h"

#include "engine/core/log.h"

namespace Orvane {

using namespace Engine;

void AnimatorEndListener::Describe(Fields<AnimatorEndListener>& fields) {
  fields.Add("anim", &AnimatorEndListener::anim).Method("OnEnd", &AnimatorEndListener::OnEnd);
}

void AnimatorEndListener::Play(std::string name, Callback<> onEnd) {
  onEnd_ = std::move(onEnd);
  anim->speed = 1;
  anim->setEnabled(true);
  anim->Play(name);
  stateName_ = std::move(name);
  isPlaying_ = true;
}

void AnimatorEndListener::Play(Callback<> onEnd) {
  if (const auto clip = anim->GetCurrentClip(0)) Play(clip->name, std::move(onEnd));
}

void AnimatorEndListener::Stop() {
  isPlaying_ = false;
  onEnd_ = {};
  stateName_.clear();
  if (!anim) return;
  anim->speed = 0;
  anim->setEnabled(false);
}

void AnimatorEndListener::OnEnd() {
  Log::Info("XXXXXXXX  OnEnd  XXXXXXXXX");
  onEnd_.Take()();
}

void AnimatorEndListener::Update() {
  if (!isPlaying_ || !anim) return;
  const AnimatorStateInfo state = anim->GetCurrentState(0);
  if (state.loop || state.normalizedTime < 1) return;
  anim->Play(stateName_, 0, 1);
  const Callback<> onEnd = onEnd_.Take();
  Stop();  // before the callback, which may play again
  onEnd();
}

}  // namespace Orvane

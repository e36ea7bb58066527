#include "framework/ui/animation/animation_random_play.h"

#include <unordered_map>

#include "framework/ui/animation/animation_extension.h"

namespace Orvane {

using namespace Engine;

namespace {

// Copies of one template share their clip: the first to wake takes it over, and the last to go hands it back.
struct Loan {
  WrapMode wrapMode;
  int borrowers = 0;
};

std::unordered_map<const AnimationClip*, Loan> loans;

// Gives the clip's own wrap mode.
WrapMode Borrow(AnimationClip& clip) {
  const WrapMode own = clip.wrapMode == WrapMode::ClampForever ? WrapMode::Once : clip.wrapMode;
  Loan& loan = loans.try_emplace(&clip, Loan{own}).first->second;
  ++loan.borrowers;
  clip.wrapMode = WrapMode::Once;
  clip.events = {{clip.length(), "OnEnd"}};
  return loan.wrapMode;
}

void HandBack(AnimationClip& clip) {
  const auto loan = loans.find(&clip);
  if (loan == loans.end() || --loan->second.borrowers > 0) return;
  clip.wrapMode = loan->second.wrapMode;
  clip.events.clear();
  loans.erase(loan);
}

}  // namespace

void AnimationRandomPlay::Describe(Fields<AnimationRandomPlay>& fields) {
  fields.Inherit<RandomReplay>()
      .Add("anim", &AnimationRandomPlay::anim)
      .Add("clip", &AnimationRandomPlay::clip)
      .Add("startDelay", &AnimationRandomPlay::startDelay)
      .Method("OnEnd", &AnimationRandomPlay::OnEnd);
}

void AnimationRandomPlay::Wake() {
  if (!clip && anim) clip = anim->clip();
  if (!clip) return;
  wrapMode_ = Borrow(*clip);
  if (startDelay > 0) return ReplayAfter(startDelay);
  Replay();
}

void AnimationRandomPlay::OnDestroy() {
  if (clip) HandBack(*clip);
}

void AnimationRandomPlay::OnEnd() {
  KillDelayCall();
  if (wrapMode_ == WrapMode::PingPong) {
    direction_ = -direction_;
    if (direction_ < 0) return AnimationExtension::ReversePlay(anim, clip->name);
    AnimationExtension::SetSpeed(anim, clip->name, 1);
  }
  ReplayAfterRandomPause();
}

void AnimationRandomPlay::Replay() {
  if (anim) anim->Play();
}

}  // namespace Orvane

#include "framework/ui/animation/animation_random_play.h"

#include <unordered_map>

#include "framework/foundation/math/math_util.h"
#include "framework/ui/animation/animation_extension.h"
#include "framework/ui/tween/tweener_util.h"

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
  fields.Add("anim", &AnimationRandomPlay::anim)
      .Add("clip", &AnimationRandomPlay::clip)
      .Add("startDelay", &AnimationRandomPlay::startDelay)
      .Add("delayRangeMin", &AnimationRandomPlay::delayRangeMin)
      .Add("delayRangeMax", &AnimationRandomPlay::delayRangeMax)
      .Method("OnEnd", &AnimationRandomPlay::OnEnd);
}

void AnimationRandomPlay::Wake() {
  if (!clip && anim) clip = anim->clip();
  if (!clip) return;
  wrapMode_ = Borrow(*clip);
  if (startDelay > 0) return PlayAfter(startDelay);
  Play();
}

void AnimationRandomPlay::OnDestroy() {
  if (clip) HandBack(*clip);
}

void AnimationRandomPlay::OnEnd() {
  delayCall_.Kill();
  if (wrapMode_ == WrapMode::PingPong) {
    direction_ = -direction_;
    if (direction_ < 0) return AnimationExtension::ReversePlay(anim, clip->name);
    AnimationExtension::SetSpeed(anim, clip->name, 1);
  }
  PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
}

void AnimationRandomPlay::PlayAfter(float delay) {
  delayCall_ = TweenerUtil::DelayedCall(this, delay, [this] { Play(); });
}

void AnimationRandomPlay::Play() {
  if (anim) anim->Play();
}

}  // namespace Orvane

#include "framework/ui/animation/animation_sequence.h"

#include <algorithm>

#include "framework/ui/tween/tweener_util.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr std::string_view kEventName = "OnAnimationEvent";

void ShowAndPlay(Ref<ClipAnimation> anim) {
  if (!anim) return;
  anim->sceneObject().SetActive(true);
  anim->Play();
}

}  // namespace

void AnimationSequence::SequenceItem::Describe(Fields<SequenceItem>& fields) {
  fields.Add("anim", &SequenceItem::anim)
      .Add("delay", &SequenceItem::delay)
      .Add("eventType", &SequenceItem::eventType)
      .Add("eventAction", &SequenceItem::eventAction)
      .Add("eventName", &SequenceItem::eventName)
      .Add("eventSound", &SequenceItem::eventSound)
      .Add("eventInterval", &SequenceItem::eventInterval)
      .Add("eventAtTime", &SequenceItem::eventAtTime);
}

void AnimationSequence::Describe(Fields<AnimationSequence>& fields) {
  fields.Add("autoPlay", &AnimationSequence::autoPlay).Add("items", &AnimationSequence::items);
}

float AnimationSequence::duration() const {
  return items.empty() ? 0 : std::ranges::max_element(items, {}, &SequenceItem::duration)->duration();
}

bool AnimationSequence::isPlaying() const {
  return std::ranges::any_of(items, [](const SequenceItem& item) { return item.anim && item.anim->isPlaying(); });
}

void AnimationSequence::Play(Callback<> onEnd) {
  Stop();
  const auto longest = std::ranges::max_element(items, {}, &SequenceItem::duration);
  if (longest != items.end() && longest->clip()) AddEvent(*longest->clip(), std::move(onEnd));
  for (const SequenceItem& item : items) {
    if (!item.clip()) continue;
    item.anim->states().front().time = 0;
    if (item.delay > 0) {
      AddDelayPlay(item.anim, item.delay);
    } else {
      ShowAndPlay(item.anim);
    }
  }
}

void AnimationSequence::Stop() {
  for (const SequenceItem& item : items) {
    RemoveDelayPlay(item.anim);
    if (!item.clip()) continue;
    RemoveEvent(*item.clip());
    item.anim->Stop();
  }
}

void AnimationSequence::AddDelayPlay(AnimationRef anim, float delay) {
  RemoveDelayPlay(anim);
  delays_[anim] = TweenerUtil::DelayedCall(this, delay, [anim] { ShowAndPlay(anim); });
}

void AnimationSequence::RemoveDelayPlay(AnimationRef anim) {
  if (const auto pending = delays_.extract(anim)) pending.mapped().Kill();
}

void AnimationSequence::AddEvent(AnimationClip& clip, Callback<> onEvent) {
  if (!onEvent) return;
  events_[&clip] = std::move(onEvent);
  clip.events.push_back({clip.length(), std::string(kEventName)});
}

void AnimationSequence::RemoveEvent(AnimationClip& clip) {
  clip.events.clear();
  events_.erase(&clip);
}

// The event goes before the call, so that the callback may play the sequence again.
void AnimationSequence::OnAnimationEvent(AnimationClip& clip) {
  const auto stored = events_.extract(&clip);
  if (!stored) return;
  RemoveEvent(clip);
  stored.mapped()();
}

void AnimationSequence::Start() {
  if (autoPlay) Play({});
}

void AnimationSequence::OnClipEvent(const std::string& name, AnimationClip& clip) {
  if (name == kEventName) OnAnimationEvent(clip);
}

}  // namespace Orvane

#include "framework/ui/animation/animation_end_listener.h"

#include "engine/core/log.h"
#include "framework/ui/animation/animation_extension.h"
#include "framework/ui/tween/tweener_util.h"

namespace Orvane {

using namespace Engine;
using AnimationExtension::GetDefaultName;

void AnimationEndListener::Describe(Fields<AnimationEndListener>& fields) {
  fields.Add("anim", &AnimationEndListener::anim)
      .Add("clip", &AnimationEndListener::clip)
      .Add("onEndAction", &AnimationEndListener::onEndAction)
      .Method("OnEnd", &AnimationEndListener::OnEnd);
}

float AnimationEndListener::duration() const { return anim && anim->clip() ? anim->clip()->length() : 0; }
bool AnimationEndListener::isPlaying() const { return anim && sceneObject().activeInHierarchy() && anim->isPlaying(); }

void AnimationEndListener::Play(Callback<> onEnd) { Play(GetDefaultName(anim), std::move(onEnd)); }
void AnimationEndListener::Play(Callback<> onEnd, float speed) { Play(GetDefaultName(anim), std::move(onEnd), speed); }

void AnimationEndListener::Play(std::string_view name, Callback<> onEnd) {
  Begin(0, name, std::move(onEnd), std::nullopt);
}

void AnimationEndListener::Play(std::string_view name, Callback<> onEnd, float speed) {
  Begin(0, name, std::move(onEnd), speed);
}

void AnimationEndListener::Play(float delay, Callback<> onEnd, float speed) {
  Play(delay, GetDefaultName(anim), std::move(onEnd), speed);
}

void AnimationEndListener::Play(float delay, std::string_view name, Callback<> onEnd, float speed) {
  if (delay <= 0) return Play(name, std::move(onEnd), speed);
  KillDelayCall();
  delayCall_ = TweenerUtil::DelayedCall(this, delay,
                                        [this, name = std::string(name), onEnd, speed] { Play(name, onEnd, speed); });
}

void AnimationEndListener::Resume(float progress, Callback<> onEnd, float speed) {
  Resume(progress, GetDefaultName(anim), std::move(onEnd), speed);
}

void AnimationEndListener::Resume(float progress, std::string_view name, Callback<> onEnd, float speed) {
  Begin(progress, name, std::move(onEnd), speed);
}

void AnimationEndListener::Stop() {
  KillDelayCall();
  if (clip) clip->events.clear();
  onEnd_ = {};
  if (anim) anim->Stop();
}

void AnimationEndListener::KillDelayCall() { delayCall_.Kill(); }

void AnimationEndListener::Begin(float progress, std::string_view name, Callback<> onEnd, std::optional<float> speed) {
  KillDelayCall();
  if (!isAlive() || !anim) return;
  sceneObject().SetActive(true);
  ClipState* state = anim->FindState(name);
  if (!state) return Log::Error("The animation of \"{0}\" has no clip \"{1}\".", anim->name(), name);
  PrepareEndEvent(*state->clip, std::move(onEnd));
  state->setNormalizedTime(progress);
  if (speed) state->speed = *speed;
  anim->Play(name);
  lastPlayedClip = name;
}

void AnimationEndListener::PrepareEndEvent(AnimationClip& played, Callback<> onEnd) {
  played.events.clear();
  if (!onEnd && onEndAction == ActionPreset::None) return;
  played.events.push_back({played.length(), "OnEnd"});
  if (onEnd) onEnd_ = std::move(onEnd);
}

void AnimationEndListener::OnEnd() {
  onEnd_.Take()();
  if (!isAlive()) return;
  if (onEndAction == ActionPreset::Destroy) sceneObject().Destroy();
  if (onEndAction == ActionPreset::Deactivate) sceneObject().SetActive(false);
}

}  // namespace Orvane

#pragma once

#include "engine/animation/clip_animation.h"
#include "engine/core/callback.h"
#include "engine/tween/tween.h"

namespace Orvane {

// Plays a clip and reports its end once. It sits on the same object as its animation, and replaces the events of every
// clip that it plays. The forms without a name play the default clip; each activates the object.
class AnimationEndListener : public Engine::Behaviour {
 public:
  enum class ActionPreset { None, Deactivate, Destroy };

  static void Describe(Engine::Fields<AnimationEndListener>& fields);

  Engine::Ref<Engine::ClipAnimation> targetAnimation() const { return anim; }
  const std::shared_ptr<Engine::AnimationClip>& targetClip() const { return clip; }
  float duration() const;
  bool isPlaying() const;

  void Play(Engine::Callback<> onEnd);
  void Play(Engine::Callback<> onEnd, float speed);
  void Play(std::string_view name, Engine::Callback<> onEnd);
  void Play(std::string_view name, Engine::Callback<> onEnd, float speed);

  // The delay ignores the time scale.
  void Play(float delay, Engine::Callback<> onEnd, float speed);
  void Play(float delay, std::string_view name, Engine::Callback<> onEnd, float speed);

  void Resume(float progress, Engine::Callback<> onEnd, float speed);
  void Resume(float progress, std::string_view name, Engine::Callback<> onEnd, float speed);

  void Stop();
  void KillDelayCall();

  Engine::Ref<Engine::ClipAnimation> anim;
  std::shared_ptr<Engine::AnimationClip> clip;
  ActionPreset onEndAction = ActionPreset::None;
  std::string lastPlayedClip;

 private:
  void Begin(float progress, std::string_view name, Engine::Callback<> onEnd, std::optional<float> speed);
  void PrepareEndEvent(Engine::AnimationClip& played, Engine::Callback<> onEnd);
  void OnEnd();

  Engine::Callback<> onEnd_;
  Engine::Tween delayCall_;
};

}  // namespace Orvane

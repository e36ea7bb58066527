#pragma once

#include "engine/animation/clip_animation.h"
#include "engine/tween/tween.h"
#include "framework/ui/animation/end_callback.h"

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

  void Play(EndCallback onEnd);
  void Play(EndCallback onEnd, float speed);
  void Play(std::string_view name, EndCallback onEnd);
  void Play(std::string_view name, EndCallback onEnd, float speed);

  // The delay ignores the time scale.
  void Play(float delay, EndCallback onEnd, float speed);
  void Play(float delay, std::string_view name, EndCallback onEnd, float speed);

  void Resume(float progress, EndCallback onEnd, float speed);
  void Resume(float progress, std::string_view name, EndCallback onEnd, float speed);

  void Stop();
  void KillDelayCall();

  Engine::Ref<Engine::ClipAnimation> anim;
  std::shared_ptr<Engine::AnimationClip> clip;
  ActionPreset onEndAction = ActionPreset::None;
  std::string lastPlayedClip;

 private:
  void Begin(float progress, std::string_view name, EndCallback onEnd, std::optional<float> speed);
  void PrepareEndEvent(Engine::AnimationClip& played, EndCallback onEnd);
  void OnEnd();

  EndCallback onEnd_;
  Engine::Tween delayCall_;
};

}  // namespace Orvane

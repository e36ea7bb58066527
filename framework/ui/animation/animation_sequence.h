#pragma once

#include <unordered_map>

#include "engine/animation/clip_animation.h"
#include "engine/core/callback.h"
#include "engine/tween/tween.h"

namespace Orvane {

enum class AnimationSequenceEventType { Start, AtTime, Interval, Finish };
enum class AnimationSequenceEventAction { Handle, Sound };

// Starts several animations, each after a delay that ignores the time scale, and reports when the longest ends. It
// hears of that end only if it sits on the same object as that animation.
class AnimationSequence : public Engine::Behaviour, public Engine::ClipEventListener {
 public:
  using AnimationRef = Engine::Ref<Engine::ClipAnimation>;

  struct SequenceItem {
    static void Describe(Engine::Fields<SequenceItem>& fields);
    Engine::AnimationClip* clip() const { return anim ? anim->clip().get() : nullptr; }
    float duration() const { return (clip() ? clip()->length() : 0) + delay; }

    AnimationRef anim;
    float delay = 0;

    // Notes for authors; nothing acts on them.
    AnimationSequenceEventType eventType = AnimationSequenceEventType::Start;
    AnimationSequenceEventAction eventAction = AnimationSequenceEventAction::Handle;
    std::string eventName;
    std::string eventSound;
    float eventInterval = 0;
    float eventAtTime = 0;
  };

  static void Describe(Engine::Fields<AnimationSequence>& fields);

  float duration() const;
  bool isPlaying() const;

  void Play(Engine::Callback<> onEnd);
  void Stop();

  void AddDelayPlay(AnimationRef anim, float delay);
  void RemoveDelayPlay(AnimationRef anim);

  void AddEvent(Engine::AnimationClip& clip, Engine::Callback<> onEvent);
  void RemoveEvent(Engine::AnimationClip& clip);
  void OnAnimationEvent(Engine::AnimationClip& clip);

  bool autoPlay = true;
  std::vector<SequenceItem> items;

 private:
  void Start() override;
  void OnClipEvent(const std::string& name, Engine::AnimationClip& clip) override;

  std::unordered_map<AnimationRef, Engine::Tween> delays_;  // by animation, since several may share a clip
  std::unordered_map<const Engine::AnimationClip*, Engine::Callback<>> events_;
};

}  // namespace Orvane

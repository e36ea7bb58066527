#pragma once

#include <span>

#include "engine/animation/rig.h"

namespace Engine {

// How far one clip of a ClipAnimation has played. It is named after its clip.
struct ClipState {
  const std::string& name() const { return clip->name; }
  float length() const { return clip->length(); }
  float normalizedTime() const { return length() > 0 ? static_cast<float>(time / length()) : 0; }
  void setNormalizedTime(float fraction) { time = fraction * length(); }

  std::shared_ptr<AnimationClip> clip;
  double time = 0;  // seconds; goes on growing while the clip loops, and is 0 again once it stops
  float speed = 1;  // negative plays backwards
};

// Plays one of its clips at a time. Disabling it freezes the clip; deactivating its object also stops a clip that does
// not repeat. In data, "clip" is the default clip and "clips" lists the others.
class ClipAnimation : public Behaviour {
 public:
  static void Describe(Fields<ClipAnimation>& fields);

  // The default clip; null when there are no clips.
  const std::shared_ptr<AnimationClip>& clip();

  // The default clip's state comes first. States stay where they are for the life of the component.
  std::span<ClipState> states();
  ClipState* FindState(std::string_view name);

  // Plays on from the state's time, and poses the object at once. False when there is no such clip.
  bool Play();
  bool Play(std::string_view name);

  // Blends in from the present pose; what the clip does not key returns to rest. Leaves a playing clip alone.
  bool CrossFade(std::string_view name) { return CrossFade(name, fadeLength); }
  bool CrossFade(std::string_view name, float seconds);

  // Rewinds the clip, and leaves the pose as it is.
  void Stop();
  void Stop(std::string_view name);

  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }

  // For the frame loop.
  static void AdvanceAll();

  bool playAutomatically = true;  // the default clip, when enabled with nothing playing
  bool ignoreTimeScale = false;
  float fadeLength = 0.1f;  // seconds

 private:
  void Wake() override { Prepare(); }
  void OnEnable() override;
  void OnDisable() override;

  void Prepare();
  void SwitchTo(ClipState& state);
  void Advance();

  std::shared_ptr<AnimationClip> clip_;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::vector<ClipState> states_;
  ClipState* playing_ = nullptr;
  bool isFresh_ = false;  // the playing clip has not advanced yet
  Rig rig_;
  RosterSeat seat_;
};

}  // namespace Engine

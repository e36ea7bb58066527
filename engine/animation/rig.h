#pragma once

#include "engine/animation/animated_field_listener.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// Poses an object and its descendants by clips, one at a time. It finds what each track drives once, and takes the
// values that it finds there as the rest pose.
class Rig {
 public:
  static constexpr float kWholeFade = 1e9f;  // seconds

  Rig();
  Rig(Rig&&) noexcept;
  ~Rig();

  // Clips are numbered in the order they are added, and must outlive the rig. A track whose object is missing is
  // left out, so that one clip can serve differently built objects.
  void AddClip(const AnimationClip& clip, SceneObject& root);

  // From now on, poses are blended in from the present one, and what they do not key goes back to rest.
  void BeginFade(float seconds);
  void EndFade() { fadeLength_ = 0; }
  bool isFading() const { return fadeLength_ > 0; }

  // `elapsed` advances the fade.
  void Pose(size_t clip, float time, float elapsed = 0);

 private:
  struct Target;
  struct Binding {
    size_t target;
    std::vector<const ClipTrack*> tracks;
  };

  std::optional<size_t> FindTarget(const AnimationClip& clip, const ClipTrack& track, SceneObject& root);
  Vector4 Sample(const Binding& binding, float time) const;
  void Blend(const std::vector<Binding>& bindings, float time, float weight);

  std::vector<Target> targets_;
  std::vector<std::vector<Binding>> clips_;
  float fadeLength_ = 0;
  float fadeTime_ = 0;
};

}  // namespace Engine

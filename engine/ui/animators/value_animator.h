#pragma once

#include "engine/scene/callback_list.h"
#include "engine/tween/ease.h"

namespace Engine {

// Moves a factor between 0 and 1 while it is enabled, and has a subclass show it. Played once, it disables itself at
// the end and then fires `onFinished`.
class ValueAnimator : public Behaviour {
 public:
  enum class Style { Once, Loop, PingPong };

  static void Describe(Fields<ValueAnimator>& fields);

  // The object's animator of that class, added if need be, about to play once from 0 without a delay.
  template <class T>
  static T& Begin(SceneObject& object, float duration) {
    const Ref<T> found = object.GetComponent<T>();
    T& animator = found ? *found : object.AddComponent<T>();
    animator.Restart(duration);
    return animator;
  }

  // These go on from the current factor, and never finish before the next update.
  virtual void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }

  // Shows the end from which it last played: 0, or 1 after a reverse.
  void ResetToBeginning();

  // Shows a factor, through the ease, and leaves the animator's own as it is.
  void Sample(float factor, bool isFinished);

  float factor() const { return factor_; }
  void setFactor(float factor) { factor_ = Clamp01(factor); }
  // The factor's step in a second; negative in reverse.
  float amountPerDelta() const;

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  Style style = Style::Once;
  Ease ease = Ease::Linear;
  float duration = 1;  // seconds
  float delay = 0;     // seconds before it plays forward
  bool ignoreTimeScale = true;
  CallbackList onFinished;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { waited_ = 0; }

  // `factor` is eased, and may overshoot.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  void Restart(float newDuration);
  // True when a single play has reached its end.
  bool Advance(float seconds);

  float factor_ = 0;
  bool isForward_ = true;
  float waited_ = 0;  // seconds of the delay
};

}  // namespace Engine

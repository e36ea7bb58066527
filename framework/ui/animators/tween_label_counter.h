#pragma once

#include "engine/ui/animators/value_animator.h"
#include "engine/ui/text/label.h"

namespace Orvane {

// Counts a label from one whole number to another, rounding up on the way.
class TweenLabelCounter : public Engine::ValueAnimator {
 public:
  static void Describe(Engine::Fields<TweenLabelCounter>& fields);

  // On the object's counter, which is added if need be. The second form starts at the count shown.
  static TweenLabelCounter& Begin(Engine::SceneObject& go, float duration, int from, int to);
  static TweenLabelCounter& Begin(Engine::SceneObject& go, float duration, int to);

  float value() const { return factor(); }
  void setValue(float value) { setFactor(value); }

  // Skips that many seconds ahead.
  void IncrCount(float amount);

  int from = 0, to = 0;
  int currentCount = 0;              // as last shown
  Engine::Ref<Engine::Label> label;  // the one on its own object unless data names another
  std::string format;                // or the "@" key of one, which gets the count as text
  Engine::CallbackList onChange;     // once for each new count

 protected:
  void Wake() override { currentCount = from; }
  void OnUpdate(float factor, bool isFinished) override;

 private:
  int CountAt(float factor) const;
  std::string TextOf(int count) const;
};

}  // namespace Orvane

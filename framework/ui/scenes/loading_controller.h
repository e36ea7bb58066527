#pragma once

#include "engine/ui/animators/value_animator.h"
#include "engine/ui/widgets/widget.h"
#include "framework/ui/scenes/loading_controller_base.h"

namespace Orvane {

// A curtain drawn by a value animator, which covers the screen at factor 1.
class LoadingController : public LoadingControllerBase {
 public:
  static void Describe(Engine::Fields<LoadingController>& fields);

  // A callback that is still pending is dropped.
  void Init(LoadingState state, Engine::Callback<> callback) override;

  Engine::Ref<Engine::ValueAnimator> animMask;
  Engine::Ref<Engine::Widget> widLoading;

 protected:
  void Wake() override;

 private:
  void Animate(bool forward);
  void RestAt(float factor);
  void OnAnimationFinished();

  Engine::Callback<> callback_;
  bool isPrepared_ = false;
};

}  // namespace Orvane

/*
 * Drives the curtain by one animator, whose factor runs from 0 to 1 to cover the screen and back
 * to uncover it. Init either plays the animator, and the finish signal then settles the state and
 * runs the callback, or sets a resting factor and runs the callback before it returns.
 */
#include "framework/ui/scenes/loading_controller.h"

namespace Orvane {

using namespace Engine;

void LoadingController::Describe(Fields<LoadingController>& fields) {
  fields.Add("animMask", &LoadingController::animMask).Add("widLoading", &LoadingController::widLoading);
}

void LoadingController::Init(LoadingState state, Callback<> callback) {
  Wake();  // a scene's root may draw the curtain before the curtain's own turn to wake
  state_ = state;
  callback_ = std::move(callback);
  switch (state) {
    case LoadingState::Opening: return Animate(true);
    case LoadingState::Closing: return Animate(false);
    case LoadingState::Opened: return RestAt(1);
    case LoadingState::Closed: return RestAt(0);
  }
}

void LoadingController::Wake() {
  // Init and the engine may both call this; the flag keeps the finish handler from being added
  // twice.
  if (std::exchange(isPrepared_, true)) return;
  animMask->setEnabled(false);
  animMask->onFinished.Add(this, &LoadingController::OnAnimationFinished);
}

void LoadingController::Animate(bool forward) {
  if (forward) animMask->ResetToBeginning();
  animMask->setFactor(forward ? 0 : 1);
  animMask->Play(forward);
}

void LoadingController::RestAt(float factor) {
  animMask->setEnabled(false);
  animMask->setFactor(factor);
  // The animator is off by now, so the factor has to be drawn by hand.
  animMask->Sample(factor, true);
  callback_.Take()();
}

void LoadingController::OnAnimationFinished() {
  // The state settles first, so the callback already reads Opened or Closed.
  if (state_ == LoadingState::Opening) state_ = LoadingState::Opened;
  if (state_ == LoadingState::Closing) state_ = LoadingState::Closed;
  callback_.Take()();
}

}  // namespace Orvane

/*
 * Polls the back key each frame and calls GoBack only when a target is set and its CanGoBack
 * agrees.
 */
#include "framework/ui/input/back_button_controller.h"

#include "engine/host/input.h"

namespace Orvane {

using namespace Engine;

void BackButtonController::Describe(Fields<BackButtonController>& fields) {
  fields.Add("backButtonTarget", &BackButtonController::backButtonTarget_);
}

void BackButtonController::Update() {
  if (Input::backPressed() && backButtonTarget_ && backButtonTarget_->CanGoBack()) backButtonTarget_->GoBack();
}

}  // namespace Orvane

/*
 * Keeps the callback that Show receives until End calls it.
 */
#include "framework/ui/toasts/toast_message.h"

namespace Orvane {

using namespace Engine;

void ToastMessage::Describe(Fields<ToastMessage>& fields) {
  fields.Add("lblMessage", &ToastMessage::lblMessage).Add("height", &ToastMessage::height);
}

void ToastMessage::Show(Callback<> onEnded) {
  onEnded_ = std::move(onEnded);
  isEnded_ = false;
}

void ToastMessage::End() {
  // Set before the callback runs, so that the callback sees the toast as ended and may show it
  // again.
  isEnded_ = true;
  onEnded_.Take()();
}

}  // namespace Orvane

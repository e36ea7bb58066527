#pragma once

#include "framework/ui/toasts/toast_message.h"

namespace Orvane {

// A toast that fades the area on its object in, stays a while and fades it out, by real time.
class FadingToast : public ToastMessage {
 public:
  static void Describe(Engine::Fields<FadingToast>& fields);

  void Show(Engine::Callback<> onEnded) override;

  float duration = 2;  // seconds between the two fades
  float fadeDuration = 0.2f;

 private:
  Engine::Routine Present();
};

}  // namespace Orvane

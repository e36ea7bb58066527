/*
 * Runs a toast's life as one routine: Show stores the callback and starts Present, which sets the
 * alpha frame by frame and then calls End.
 */
#include "framework/ui/toasts/fading_toast.h"

#include "engine/core/time.h"

namespace Orvane {

using namespace Engine;

void FadingToast::Describe(Fields<FadingToast>& fields) {
  fields.Inherit<ToastMessage>()
      .Add("duration", &FadingToast::duration)
      .Add("fadeDuration", &FadingToast::fadeDuration);
}

void FadingToast::Show(Callback<> onEnded) {
  ToastMessage::Show(std::move(onEnded));
  // Showing again restarts the toast; two routines would fight over the alpha and both call End.
  StopAllRoutines();
  StartRoutine(Present());
}

Routine FadingToast::Present() {
  const Ref<Area> area = GetComponent<Area>();
  const float length = duration + 2 * fadeDuration;
  for (float age = 0; age < length; age += Time::unscaledDeltaTime()) {
    // The nearer end of the life sets the alpha. With the defaults length is 2.4, so ages 0.1 and
    // 2.3 both give 0.5, and age 1.2 gives 6, clamped to 1.
    if (area && fadeDuration > 0) area->setAlpha(Clamp01(std::min(age, length - age) / fadeDuration));
    co_yield NextFrame();
  }
  if (area) area->setAlpha(0);
  // End comes last, as its callback may destroy this object.
  End();
}

}  // namespace Orvane

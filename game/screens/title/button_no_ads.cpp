/*
 * Holds a tween at its beginning until it is switched on with a usable store. If the store is not
 * initialized at Wake, LazyAwake looks again each frame until it is and data is present.
 */
#include "game/screens/title/button_no_ads.h"

#include "framework/foundation/tasks/task.h"
#include "framework/services/store/iap_control.h"

using namespace Engine;
using namespace Orvane;

void ButtonNoAds::Wake() {
  BindObjectToggle::Wake();
  if (!uiTween) uiTween = GetComponent<ValueAnimator>();
  Switch(false);
  if (!IAPControl::instance().isInitialized()) Task(this, LazyAwake());
}

Routine ButtonNoAds::LazyAwake() {
  while (!IAPControl::instance().isInitialized() || !data) co_yield NextFrame();
  OnVisible();
}

void ButtonNoAds::Switch(bool isOn) {
  if (!uiTween) return;
  // Halted and rewound in both cases, so switching off, or on without a usable store, leaves the
  // tween at its beginning.
  uiTween->setEnabled(false);
  uiTween->ResetToBeginning();
  if (isOn && IAPControl::instance().canUse()) uiTween->PlayForward();
}

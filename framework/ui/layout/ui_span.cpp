/*
 * Offsets a bar from its authored height by the sum of the extra, tall-screen and banner spans for
 * its side. Apply without an argument waits for the purchase service and then calls the other
 * Apply, which starts from the stored origin each time, so repeated calls do not add up.
 */
#include "framework/ui/layout/ui_span.h"

#include <cmath>

#include "engine/host/application.h"
#include "engine/ui/layout/area.h"
#include "framework/services/store/iap_control.h"

namespace Orvane {

using namespace Engine;

namespace {

// An anchored bar counts from its anchor, which moves with the screen's size.
Vector3 AnchorOf(const Component& bar) {
  const Ref<Area> area = bar.GetComponent<Area>();
  return area ? bar.transform().localPosition() - area->offset() : Vector3(0);
}

}  // namespace

void UISpan::Describe(Fields<UISpan>& fields) {
  fields.Add("type", &UISpan::type)
      .Add("isBannerLocation", &UISpan::isBannerLocation)
      .Add("extraSpan", &UISpan::extraSpan)
      .Add("iosWideExtraSpan", &UISpan::iosWideExtraSpan)
      .Add("aosWideExtraSpan", &UISpan::aosWideExtraSpan);
}

void UISpan::Apply() {
  // A wait already under way is left to finish, and no second one starts beside it.
  if (!pendingApply_.Running()) pendingApply_ = Task(this, ApplyOncePurchasesAreKnown());
}

void UISpan::Apply(bool enabledBanner) {
  TakeOrigin();
  enabledBanner_ = enabledBanner;
  CalcOffset();
  if (isBannerLocation && enabledBanner) offsetY_ += SideOf(AD_BANNER);
  // On a screen that is not tall, a top bar with an extraSpan of 10 and a banner moves down by
  // 154.
  const float y = type == SpanType::top ? originY_ - offsetY_ : originY_ + offsetY_;
  transform().setLocalPosition(AnchorOf(*this) + Vector3(0, y, 0));
}

void UISpan::CalcOffset() {
  const ScreenSize screen = Application::screenSize();
  offsetY_ = extraSpan;
  // 1080 by 2400 is tall, 1080 by 2160 is not.
  if (screen.height > 2 * screen.width) offsetY_ += SideOf(DEVICE_GALAXY_8) + aosWideExtraSpan;
}

void UISpan::TakeOrigin() {
  // NaN marks an origin not yet taken; reading it again after a move would count the offset twice.
  if (std::isnan(originY_)) originY_ = transform().localPosition().y - AnchorOf(*this).y;
}

Routine UISpan::ApplyOncePurchasesAreKnown() {
  while (!IAPControl::instance().isInitialized()) co_yield NextFrame();
  Apply(isBannerLocation && hasBanner());
}

}  // namespace Orvane

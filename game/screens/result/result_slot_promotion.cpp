/*
 * Offers a cross promotion when the device is online and promotion data is present, and shows,
 * hides and clicks the nested widget along with the slot.
 */
#include "game/screens/result/result_slot_promotion.h"

#include "framework/foundation/platform/platform_util.h"

using namespace Engine;
using namespace Orvane;

void ResultSlotPromotion::Describe(Fields<ResultSlotPromotion>& fields) {
  fields.Add("btnOpen", &ResultSlotPromotion::btnOpen).Add("crosspromotion", &ResultSlotPromotion::crosspromotion);
}

bool ResultSlotPromotion::CanUse() { return PlatformUtil::CanUseInternet() && PromotionControl::hasData; }

void ResultSlotPromotion::Init() {
  // PanelResult calls Show before Init, so the widget has already been shown once when this
  // callback shows it again.
  crosspromotion->Init(AnalyticHelper::CrossPromotionLocations::result,
                       {this, [this](bool) { crosspromotion->Show({}, false); }});
  btnOpen->onClick.Add(this, &ResultSlotPromotion::OnClickOpen);
}

void ResultSlotPromotion::Show() {
  ResultSlotBase::Show();
  crosspromotion->Show({}, true);
}

void ResultSlotPromotion::Hide() {
  ResultSlotBase::Hide();
  crosspromotion->Hide();
}

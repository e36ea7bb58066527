/*
 * Runs one purchase from the click to its final callback. A click first checks the price, then the
 * predicate, and then branches by kind of price into a video, a store purchase or a payment in
 * coins. These routes meet again in OnComplete_BuyProduct, which reports the result, refreshes the
 * button and shows the feedback screen. Payments and screens answer later through callbacks, so
 * the product and the callbacks live in members until then, and replacing them midway changes what
 * a pending answer acts on.
 */
#include "game/screens/buy/widget_product_buy.h"

#include "framework/services/store/iap_control.h"
#include "framework/ui/sound/sound_util.h"
#include "game/core/data/game_data.h"
#include "game/screens/buy/advert_panels.h"
#include "game/screens/product_panels.h"

using namespace Engine;
using namespace Orvane;

namespace {

UINavigationController& Navigator() { return *UINavigationController::instance(); }

bool NamesScreen(const std::string& type) { return !type.empty() && type != PanelType::UNKNOWN; }

// Empty when the setting names no screen.
Ref<UIPanelController> PushOptional(const std::string& type) {
  return NamesScreen(type) ? Navigator().PushPanel(type) : nullptr;
}

}  // namespace

void WidgetProductBuy::Describe(Fields<WidgetProductBuy>& fields) {
  fields.Add("btnBuy", &WidgetProductBuy::btnBuy)
      .Add("useDisableState", &WidgetProductBuy::useDisableState)
      .Add("usePredicateFunc", &WidgetProductBuy::usePredicateFunc)
      .Add("usePurchasedSound", &WidgetProductBuy::usePurchasedSound)
      .Add("sndPurchased", &WidgetProductBuy::sndPurchased)
      .Add("confirmPanelType", &WidgetProductBuy::confirmPanelType)
      .Add("notEnoughPanelType", &WidgetProductBuy::notEnoughPanelType)
      .Add("completeFeedbackPanelType", &WidgetProductBuy::completeFeedbackPanelType)
      .Add("storeWaitingPanelType", &WidgetProductBuy::storeWaitingPanelType);
}

void WidgetProductBuy::Init(Product product, std::string adLocation, Callback<> onClick, Outcome onPurchased,
                            Outcome onComplete) {
  adLocation_ = std::move(adLocation);
  onClick_ = std::move(onClick);
  onPurchased_ = std::move(onPurchased);
  onComplete_ = std::move(onComplete);
  // The exchange yields the old flag, so the handler is added on the first Init alone. Adding it
  // again would run the purchase twice for one click.
  if (!std::exchange(isInit_, true)) btnBuy->onClick.Add(this, &WidgetProductBuy::OnClick_Buy);
  SetProduct(std::move(product));
}

void WidgetProductBuy::SetProduct(Product product) {
  product_ = std::move(product);
  UpdateStatus();
}

bool WidgetProductBuy::CanBuy() const { return GameData::instance().CanBuy(product_->price); }

void WidgetProductBuy::UpdateStatus() {
  // The predicate affects the button only with usePredicateFunc set, but BuyProduct asks it in
  // either case.
  if (useDisableState) setIsEnabled(CanBuy() && (!usePredicateFunc || canBuy_(*product_)));
}

void WidgetProductBuy::OnClick_Buy() {
  onClick_();
  if (CanBuy()) return BuyProduct();

  // An unaffordable price skips onPurchased and ends in onComplete(false), at once for a video
  // price or when no screen opens, otherwise after that screen has closed.
  const auto notEnough = product_->price.type == MoneyType::ad ? nullptr : PushOptional(notEnoughPanelType);
  if (!notEnough) return onComplete_(false);
  notEnough->onClose.AddOnce(this, [this](bool) { onComplete_(false); });
}

void WidgetProductBuy::BuyProduct() {
  // A refusal by the predicate comes before any payment and still answers both callbacks.
  if (!canBuy_(*product_)) {
    onPurchased_(false);
    return onComplete_(false);
  }
  switch (product_->price.type) {
    case MoneyType::ad: return BuyProduct_Ad();
    case MoneyType::cash: return BuyProduct_Cash();
    case MoneyType::coin: return BuyProduct_Money();
    // A price of type none counts as a failed purchase, so no goods are handed out for it.
    case MoneyType::none: return OnComplete_BuyProduct(false);
  }
}

void WidgetProductBuy::BuyProduct_Ad() {
  const auto video = Navigator().PushPanel(PanelType::AD_VIDEO).As<PanelAdRewardVideo>();
  if (!video) return OnComplete_BuyProduct(false);
  video->Init(adLocation_);
  video->onClose.AddOnce(this, [this](bool isWatched) { OnComplete_BuyProduct_Ad(isWatched); });
}

// A price of several videos takes a purchase for each, and all but the last fail.
void WidgetProductBuy::OnComplete_BuyProduct_Ad(bool success) {
  const int videos = product_->price.amount;
  // With a price of 3, the purchase fails while the returned count is 1 or 2 and succeeds at 3.
  // The short circuit keeps an unwatched video from being counted, and a price of 0 or less
  // succeeds after one watched video without touching the count.
  OnComplete_BuyProduct(success && (videos <= 0 || GameData::instance().IncrRewardAdViewCount(product_->id) >= videos));
}

void WidgetProductBuy::BuyProduct_Cash() {
  const std::string id = dynamic_cast<const StoreProductInfo&>(*product_).storeProductId;
  // Input is covered before the store is called, by the waiting screen or else by the blocker, so
  // the answer finds something to take down however soon it comes.
  if (!PushOptional(storeWaitingPanelType)) Navigator().ToggleBlockerPanel(true);
  IAPControl::instance().Purchase(id, {this, &WidgetProductBuy::OnComplete_BuyProduct_Cash});
}

// The waiting screen may have closed meanwhile, and popping down to it would then empty the stack.
void WidgetProductBuy::OnComplete_BuyProduct_Cash(bool success) {
  if (Navigator().GetPanel(storeWaitingPanelType)) {
    Navigator().PopToPanel(storeWaitingPanelType);
  } else {
    Navigator().ToggleBlockerPanel(false);
  }
  OnComplete_BuyProduct(success);
}

void WidgetProductBuy::BuyProduct_Money() {
  // Coins are taken only after acceptance, and the result of DecrMoney decides, not the earlier
  // CanBuy, since the confirmation screen may have been open for a while in between.
  const auto pay = [this](bool isAccepted) {
    OnComplete_BuyProduct_Money(isAccepted && GameData::instance().DecrMoney(product_->price));
  };
  if (const auto confirmation = PushOptional(confirmPanelType)) {
    confirmation->onClose.AddOnce(this, pay);
  } else {
    pay(true);
  }
}

void WidgetProductBuy::OnComplete_BuyProduct_Money(bool success) { OnComplete_BuyProduct(success); }

void WidgetProductBuy::OnComplete_BuyProduct(bool success) {
  // The goods go out first, so that UpdateStatus then sees the new balances. It runs after
  // failures too, which lets a video button count down after each partial payment.
  onPurchased_(success);
  UpdateStatus();
  if (!success) return onComplete_(false);

  if (usePurchasedSound && !sndPurchased.itemId.empty()) SoundUtil::Play(sndPurchased);
  const auto feedback = PushOptional(completeFeedbackPanelType);
  if (!feedback) return onComplete_(true);
  // With a feedback screen, onComplete waits until that screen closes.
  feedback->onClose.AddOnce(this, [this](bool) { onComplete_(true); });
  // Only a VPanelCompleteBuy is given the product; another kind of panel is shown as it is.
  if (const auto presenter = feedback.As<VPanelCompleteBuy>()) presenter->Init(product_);
}

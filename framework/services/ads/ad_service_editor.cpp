/*
 * Imitates adverts with a flag for the banner and a timer for the full-screen formats.
 */
#include "framework/services/ads/ad_service_editor.h"

#include "framework/ui/tween/tweener_util.h"

namespace Orvane {
namespace {

constexpr float kAdvertSeconds = 0.5f;

}  // namespace

void AdServiceEditor::Init(const AdOptions& options, bool isPurchasedNoAds) {
  options_ = options;
  isPurchasedNoAds_ = isPurchasedNoAds;
  isInited_ = true;
}

void AdServiceEditor::ShowBanner(bool forceReload) {
  if (!isInited_ || isPurchasedNoAds_) return;
  // Takes effect even if the delay then refuses; the banner returns at the deadline.
  if (forceReload) bannerVisible_ = false;
  if (bannerDelay_.PassOrWait()) bannerVisible_ = true;
}

void AdServiceEditor::HideBanner(bool /*forceDestroy*/) {
  // Otherwise a banner still waiting for its deadline would appear after this call.
  bannerDelay_.Cancel();
  bannerVisible_ = false;
}

void AdServiceEditor::PretendToShow(Engine::Callback<bool> onComplete) {
  if (!isInited_) return onComplete(false);
  TweenerUtil::DelayedCall(this, kAdvertSeconds, [onComplete] { onComplete(true); });
}

}  // namespace Orvane

/*
 * Drives the banner directly through the current AdSdk and leaves the full-screen formats to the
 * two queues. A first ShowBanner only creates the banner and starts loading it; the loaded event
 * then marks it ready and visible. Later calls show that same banner again, until something
 * destroys it.
 */
#include "framework/services/ads/ad_service_sdk.h"

#include "engine/core/text.h"
#include "framework/foundation/text/convert_util.h"

using namespace Engine;

namespace Orvane {

void AdServiceSdk::Init(const AdOptions& options, bool isPurchasedNoAds) {
  options_ = options;
  isPurchasedNoAds_ = isPurchasedNoAds;
  // The queues need their unit ids before FetchAll below creates the first adverts.
  interstitial_.unitId = options_["INTERSTITIAL"];
  video_.unitId = options_["VIDEO"];
  AdSdk::current().SetPausesApplication(true);
  AdSdk::current().Initialize(options_["APP_ID"]);
  // Must precede FetchAll, because the queues do nothing while available() is false.
  isInited_ = true;
  FetchAll();
}

void AdServiceSdk::ShowBanner(bool forceReload) {
  if (!isInited_ || isPurchasedNoAds_) return;
  if (forceReload) DestroyBanner();
  if (!bannerDelay_.PassOrWait()) return;
  if (!bannerReady_) return CreateBanner();
  banner_->Show();
  bannerVisible_ = true;
}

void AdServiceSdk::HideBanner(bool forceDestroy) {
  if (!isInited_) return;
  bannerDelay_.Cancel();
  if (isVisibleBanner()) banner_->Hide();
  bannerVisible_ = false;
  if (forceDestroy) DestroyBanner();
}

void AdServiceSdk::CreateBanner() {
  DestroyBanner();
  banner_ = AdSdk::current().CreateBanner(options_["BANNER"], BannerAd::Size::Standard, BannerAd::Position::Bottom);
  banner_->loaded.Add(this, [this] { bannerReady_ = bannerVisible_ = true; });
  banner_->failedToLoad.Add(this, [this] { bannerReady_ = bannerVisible_ = false; });
  banner_->Load(AdRequest());
}

void AdServiceSdk::DestroyBanner() {
  banner_ = nullptr;
  bannerReady_ = bannerVisible_ = false;
}

void AdServiceSdk::SetNoAdsPurchased(bool purchased) {
  isPurchasedNoAds_ = purchased;
  // Destroys the banner as well, so nothing is kept for a later ShowBanner.
  if (purchased) HideBanner(true);
}

void AdServiceSdk::OpenTestSuite() { AdSdk::current().OpenTestSuite(); }

const std::string& AdServiceSdk::GetTestDeviceId() {
  // Computed on the first call and kept.
  if (deviceId_.empty()) deviceId_ = ToUpper(ConvertUtil::MD5(AdSdk::current().systemDeviceId()));
  return deviceId_;
}

}  // namespace Orvane

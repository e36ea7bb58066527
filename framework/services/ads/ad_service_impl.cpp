/*
 * Builds the availability test and the combined fetch on virtual methods, so subclasses change
 * both by overriding those.
 */
#include "framework/services/ads/ad_service_impl.h"

#include "framework/foundation/platform/platform_util.h"

namespace Orvane {

bool AdServiceImpl::available() const { return isInited() && PlatformUtil::CanUseInternet(); }

void AdServiceImpl::FetchAll() {
  FetchInterstitial();
  FetchRewardVideo();
}

}  // namespace Orvane

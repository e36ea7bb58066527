/*
 * Replaces the current service with a new SDK-backed one, which is installed before its Init runs.
 */
#include "framework/services/ads/ad_control.h"

#include "framework/services/ads/ad_service_sdk.h"

namespace Orvane {

void AdControl::Init(const AdOptions& options, bool disabledDefaultAd) {
  impl_ = std::make_unique<AdServiceSdk>();
  impl_->Init(options, disabledDefaultAd);
}

}  // namespace Orvane

#include "framework/services/registration.h"

#include "engine/scene/catalogue.h"
#include "framework/services/achievement/achieve_control.h"
#include "framework/services/achievement/achieve_items.h"
#include "framework/services/achievement/achieve_property_keys.h"
#include "framework/services/achievement/achieve_settings.h"
#include "framework/services/ads/ad_control.h"
#include "framework/services/http/request_manager.h"
#include "framework/services/review/rate_control.h"
#include "framework/services/social/cloud_service.h"
#include "framework/services/social/social_control.h"
#include "framework/services/store/iap_control.h"
#include "framework/services/store/store_settings.h"
#include "framework/services/time/ntp_servers.h"
#include "framework/services/time/ntp_service.h"

namespace Orvane {

void RegisterServiceClasses() {
  using namespace Achievement;
  Engine::Catalogue::AddComponents<AchieveControl, AdControl, CloudService, IAPControl, NTPService, RateControl,
                                   RequestManager, SocialControl>();
  Engine::Catalogue::AddConfigs<AchieveItems, AchievePropertyKeys, AchieveSettings, NTPServers, StoreSettings>();
}

}  // namespace Orvane

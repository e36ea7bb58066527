#include "framework/services/analytics/analytic_control.h"

#include "engine/services/local_analytics.h"
#include "framework/services/analytics/analytics_sdk_impl.h"

namespace Orvane {

// Never destroyed: the log hook may report from another thread while the process ends.
AnalyticsImpl& AnalyticControl::impl() {
  static auto* sdk = new Engine::LocalAnalytics;
  static auto* impl = new AnalyticsSdkImpl(*sdk);
  return *impl;
}

}  // namespace Orvane

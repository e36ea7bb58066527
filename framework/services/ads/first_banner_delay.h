#pragma once

#include "framework/foundation/tasks/task.h"
#include "framework/services/ads/ad_service_impl.h"

namespace Orvane {

// Keeps a service's banner away until a deadline, and then shows the one that was asked for meanwhile.
class FirstBannerDelay {
 public:
  explicit FirstBannerDelay(AdServiceImpl& service) : service_(service) {}

  // Seconds from now.
  void Set(int duration);

  // True when the banner may be shown now. Otherwise the service is told at the deadline, unless Cancel comes first.
  bool PassOrWait();
  void Cancel();

  bool isPastBannerDelay = false;  // lifts the deadline

 private:
  bool isOver() const;
  Engine::Routine LazyShowBanner();

  AdServiceImpl& service_;
  int64_t bannerAvailableTime_ = 0;  // Unix seconds
  Task taskLazyShowBanner_;
};

}  // namespace Orvane

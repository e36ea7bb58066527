#pragma once

#include <functional>
#include <limits>

#include "engine/scene/scene_object.h"
#include "framework/foundation/tasks/task.h"

namespace Orvane {

// Moves a screen's top or bottom bar inward: on very tall screens, and out of the banner advert's way.
class UISpan : public Engine::Behaviour {
 public:
  enum class SpanType { top, bottom };

  // In UI units.
  struct SpanSize {
    float top, bottom;
  };
  static constexpr SpanSize DEVICE_IPHONE_X{72, 100};
  static constexpr SpanSize DEVICE_IPAD_3G{20, 20};
  static constexpr SpanSize DEVICE_GALAXY_8{0, 70};  // for any screen more than twice as high as it is wide
  static constexpr SpanSize AD_BANNER{144, 144};

  using HasBannerDelegate = std::function<bool()>;
  static inline HasBannerDelegate hasBanner = [] { return true; };

  static void Describe(Engine::Fields<UISpan>& fields);

  // Asks `hasBanner` as soon as the purchase service is ready, since a purchase can remove the banner.
  void Apply();
  void Apply(bool enabledBanner);

  // Leaves the banner out.
  virtual void CalcOffset();

  float offsetY() const { return offsetY_; }
  bool enabledBanner() const { return enabledBanner_; }

  SpanType type = SpanType::top;
  bool isBannerLocation = false;
  float extraSpan = 0;
  float iosWideExtraSpan = 0;
  float aosWideExtraSpan = 0;  // added on tall screens

 protected:
  void Wake() override { TakeOrigin(); }
  void OnEnable() override { Apply(); }

  float offsetY_ = 0;

 private:
  void TakeOrigin();
  Engine::Routine ApplyOncePurchasesAreKnown();
  float SideOf(const SpanSize& size) const { return type == SpanType::top ? size.top : size.bottom; }

  float originY_ = std::numeric_limits<float>::quiet_NaN();
  bool enabledBanner_ = false;
  Task pendingApply_;
};

}  // namespace Orvane

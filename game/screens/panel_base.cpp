/*
 * Keeps the banner advert in step with the top screen: both being shown and becoming the top lead
 * to showing or hiding it, as the screen's flag and the no-ads purchase decide.
 */
#include "game/screens/panel_base.h"

#include "framework/services/ads/ad_control.h"
#include "framework/ui/sound/sound_play_single.h"
#include "game/core/data/game_data.h"

using namespace Engine;
using namespace Orvane;

void PanelBase::Describe(Fields<PanelBase>& fields) {
  fields.Inherit<UIPanelController>()
      .Add("showBannerAd", &PanelBase::showBannerAd)
      .Add("destroyBannerAd", &PanelBase::destroyBannerAd)
      .Add("forceReloadBannerAd", &PanelBase::forceReloadBannerAd)
      .Add("hideBannerAdOnDisable", &PanelBase::hideBannerAdOnDisable);
}

bool PanelBase::canShowBannerAd() const { return showBannerAd && !GameData::instance().IsPurchasedNoAds(); }

void PanelBase::OnBecameTopPanel() {
  AdControl& ads = AdControl::instance();
  if (!canShowBannerAd()) return ads.HideBanner(false);
  // A banner that is already visible is left alone unless the screen forces a reload.
  if (forceReloadBannerAd || !ads.isVisibleBanner()) ads.ShowBanner(forceReloadBannerAd);
}

void PanelBase::OnShow(bool /*stateChanged*/) {
  // A screen that is shown beneath another leaves the banner to the one on top.
  if (navigationController && navigationController->topPanel().get() == this) {
    canShowBannerAd() ? AdControl::instance().ShowBanner(false) : AdControl::instance().HideBanner(false);
  }
  if (const Ref<SoundPlaySingle> sound = GetComponent<SoundPlaySingle>()) sound->Play();
}

/*
 * Wraps a full-screen advert in a panel. Waking raises the shared advert flag and pauses sound,
 * starting reports the place and asks the advert service to show, and the service's answer closes
 * the panel, which undoes both.
 */
#include "game/screens/buy/advert_panels.h"

#include "framework/services/ads/ad_control.h"
#include "framework/ui/sound/sound_util.h"
#include "game/core/g.h"

using namespace Engine;
using namespace Orvane;

void AdvertPanel::OnAwake() {
  G::isOpenedAds = true;
  SoundUtil::Pause();
}

void AdvertPanel::OnComplete(bool success) {
  closeResult = success;
  Close(false);
}

void AdvertPanel::OnClose() {
  G::isOpenedAds = false;
  SoundUtil::Resume();
}

void PanelAdRewardVideo::Describe(Fields<PanelAdRewardVideo>& fields) {
  fields.Inherit<PanelBase>().Add("noVideoNotice", &PanelAdRewardVideo::noVideoNotice);
}

void PanelAdRewardVideo::OnAwake() {
  AdvertPanel::OnAwake();
  if (noVideoNotice) noVideoNotice->SetActive(!AdControl::instance().isInited());
}

// The place is read here and not in OnAwake, because an opener calls Init only after it has pushed
// the panel.
void PanelAdRewardVideo::OnStart() {
  AnalyticHelper::ReportRewardAdClick(location);
  AdControl::instance().ShowRewardVideo({this, &PanelAdRewardVideo::OnComplete});
}

void PanelAdRewardVideo::OnComplete(bool success) {
  // Only a video that succeeded is reported as ended, whereas the click report is sent for each
  // one started.
  if (success) AnalyticHelper::ReportRewardAdEnd(location);
  AdvertPanel::OnComplete(success);
}

void PanelAdInterstitial::OnStart() {
  AnalyticHelper::ReportInterstitialAd(location);
  AdControl::instance().ShowInterstitial({this, &PanelAdInterstitial::OnComplete});
}

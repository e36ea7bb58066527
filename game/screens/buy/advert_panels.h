#pragma once

#include <string>

#include "game/core/services/analytic_helper.h"
#include "game/screens/panel_base.h"

// Is open for as long as a full-screen advert is, with every sound paused. Its close callbacks hear whether the advert
// was watched to its end.
class AdvertPanel : public PanelBase {
 public:
  // The advert's place in analytics.
  void Init(std::string place) { location = std::move(place); }

  void GoBack() override {}

 protected:
  void OnAwake() override;
  virtual void OnComplete(bool success);

  std::string location;

 private:
  void OnClose() override;
};

class PanelAdRewardVideo : public AdvertPanel {
 public:
  static void Describe(Engine::Fields<PanelAdRewardVideo>& fields);

  using AdvertPanel::Init;
  void Init(AnalyticHelper::RewardAdLocations place) { Init(std::string(Engine::EnumName(place))); }

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnComplete(bool success) override;

  Engine::Ref<Engine::SceneObject> noVideoNotice;  // optional; shown when there is no advert service
};

class PanelAdInterstitial : public AdvertPanel {
 public:
  using AdvertPanel::Init;
  void Init(AnalyticHelper::InterstitialAdLocations place) { Init(std::string(Engine::EnumName(place))); }

 private:
  void OnStart() override;
};

#pragma once

#include "engine/ui/controls/button.h"
#include "game/screens/characters/character_stand.h"
#include "game/screens/panel_base.h"

class WidgetCrossPromotion;

// The selected character, and the ways to a run, the options, the other characters and the leaderboard.
class PanelTitle : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelTitle>& fields);

  // What follows is for templates to bind.
  void OnClick_Achievement();
  void OnClick_NoAds();
  void OnClick_AdTestSuite();
  void OnClick_AdTestInterstitial();
  void OnClick_AdTestRewardVideo();

  // Fetches the feed, and plays a promotion when one is due.
  void CheckCrossPromotion();

  // Signs in to the game services; with `delay`, at the end of the frame.
  void CheckSocial(bool blockUI, bool delay);

  void CheckStore() {}
  void OnStoreInitialized(bool /*success*/) {}

 private:
  void OnAwake() override;
  void OnStart() override;

  void CreateCharacter(int id);
  void OnClick_Play();
  void OnClick_Option();
  void OnClick_Leaderboard();
  void OnClick_Inven();
  void OnPurchasedNoAds(bool success);
  void OnLoadCrossPromotion(bool hasData);

  // Data cannot pass arguments.
  void CheckSocialAtOnce() { CheckSocial(false, false); }
  void CheckSocialBlocking() { CheckSocial(true, true); }
  void DoCheckSocial();
  void OnSocial_LoginBefore();
  void OnSocial_LoginFinished(bool success);
  void OnSocial_Completed(bool success);

  bool isInUse() const { return !willDispose() && navigationController; }
  // Switches the blocker on, and answers a callback that switches it off.
  Engine::Callback<bool> BlockUntilAnswered();

  Engine::Ref<Engine::Button> btnAdTestSuite, btnAdTestInterstitial, btnAdTestRewardVideo;  // optional
  Engine::Ref<Engine::Button> btnPlay, btnOption, btnLeaderboard, btnInven;
  Engine::Ref<Engine::Transform> pivot;
  Engine::Ref<WidgetCrossPromotion> crosspromotion;

  CharacterStand stand_;
};

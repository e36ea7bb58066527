#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/grid.h"
#include "game/screens/characters/character_stand.h"
#include "game/screens/panel_base.h"
#include "game/screens/result/result_slot_base.h"

// The last screen of a run. It saves the run when it wakes, and offers a few of its slots.
class PanelResult : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelResult>& fields);

  void GoBack() override { navigationController->ChangeSceneToTitle(false); }

 private:
  using Slots = std::vector<Engine::Ref<ResultSlotBase>>;

  void OnAwake() override;
  void AfterShow(bool visible) override;
  void AfterHide(bool visible) override;

  void InitEvents();
  void InitSlots();
  Slots ChooseFirstTier() const;
  Slots ChooseSecondTier() const;
  CharacterModel& CreateCharacter(int id);
  void SetPivotZ(float z);

  void OnClick_Start();
  void OnClick_Home();
  void OnClick_Select();
  void OnClick_Setting();

  Engine::Ref<Engine::ClipAnimation> animBottomButtons;
  Engine::Ref<Engine::Button> btnStart, btnSelect, btnHome, btnSetting;
  Engine::Ref<Engine::Grid> widGrid;  // each slot has a parent of its own in it
  Slots slotTier1;                    // every one that can be used is shown
  Slots slotTier2;                    // one at random, when none of the first tier is
  Engine::Ref<Engine::Transform> pivot;
  std::vector<Engine::Ref<Engine::SceneObject>> vfxList;  // off for good once the screen has been covered

  Slots usedSlots;
  float pivotZ = 0;
  CharacterStand stand_;
};

/*
 * Saves the finished run, submits the best distance, chooses the slots and puts the selected
 * character on its stand, all once as the screen wakes. The choice is kept in usedSlots, and each
 * later return to the screen only reloads those slots and refreshes the character. While another
 * screen covers this one, the character is stopped and moved back in depth.
 */
#include "game/screens/result/panel_result.h"

#include <algorithm>

#include "framework/foundation/collections/list_extension.h"
#include "framework/services/social/social_control.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/screens/characters/panel_character_select.h"
#include "game/screens/result/result_slot_character.h"

using namespace Engine;
using namespace Orvane;

using Action = AnalyticHelper::ResultActions;

namespace {

constexpr float kCoveredPivotZ = 100;  // behind whatever covers the screen

// At once, so that the grid never makes room for it.
void Remove(ResultSlotBase& slot) { slot.transform().parent()->sceneObject().DestroyImmediate(); }

}  // namespace

void PanelResult::Describe(Fields<PanelResult>& fields) {
  fields.Inherit<PanelBase>()
      .Add("animBottomButtons", &PanelResult::animBottomButtons)
      .Add("btnStart", &PanelResult::btnStart)
      .Add("btnSelect", &PanelResult::btnSelect)
      .Add("btnHome", &PanelResult::btnHome)
      .Add("btnSetting", &PanelResult::btnSetting)
      .Add("widGrid", &PanelResult::widGrid)
      .Add("slotTier1", &PanelResult::slotTier1)
      .Add("slotTier2", &PanelResult::slotTier2)
      .Add("pivot", &PanelResult::pivot)
      .Add("vfxList", &PanelResult::vfxList);
}

void PanelResult::OnAwake() {
  GameData& data = GameData::instance();
  // Comes before the best distance is read and the slots check the coins, so that both work on the
  // flushed data.
  data.FlushInGameData();
  SocialControl::instance().SetScore(Constants::LEADERBOARD_DISTANCE_BEST(), data.GetDistanceMax());
  InitEvents();
  InitSlots();
  // Kept before AfterHide can overwrite it, since AfterShow needs it to bring the character
  // forward again.
  pivotZ = pivot->localPosition().z;
  // On the stand from the screen's first frame, so that the stand never shows empty while the screen opens.
  CreateCharacter(data.GetSelectedCharacter()).Play(CharacterAnimationType::Cry);
  animBottomButtons->Play();
}

void PanelResult::AfterShow(bool) {
  widGrid->Reposition();
  for (const Ref<ResultSlotBase>& slot : usedSlots) slot->Reload();

  // The player may have selected another character on a covering screen. The same id keeps its
  // model and plays Cry; a new id gets a new model that plays Pause.
  if (const int id = GameData::instance().GetSelectedCharacter(); stand_.Shows(id)) {
    stand_.model()->Play(CharacterAnimationType::Cry);
  } else {
    CreateCharacter(id).Play(CharacterAnimationType::Pause);
  }
  SetPivotZ(pivotZ);
}

void PanelResult::AfterHide(bool) {
  for (const Ref<SceneObject>& effect : vfxList) effect->SetActive(false);
  // Relies on OnAwake having put a model on the stand.
  stand_.model()->Stop();
  SetPivotZ(kCoveredPivotZ);
}

CharacterModel& PanelResult::CreateCharacter(int id) {
  CharacterModel& model = stand_.Create(id, *pivot, true);
  // Automatic play is off because each caller starts the animation it wants on the returned model.
  model.SetPlayAutomatically(false);
  return model;
}

void PanelResult::SetPivotZ(float z) { pivot->setLocalPosition({Vector2(pivot->localPosition()), z}); }

// Slots

void PanelResult::InitSlots() {
  Slots all = slotTier1;
  all.insert(all.end(), slotTier2.begin(), slotTier2.end());
  // All are hidden before the choice, so an unchosen slot is not seen while the others are being
  // asked.
  for (const Ref<ResultSlotBase>& slot : all) slot->Hide();

  usedSlots = ChooseFirstTier();
  // The second tier is asked only when the first gave nothing. Asking it regardless would use up
  // counts and random draws for slots that could not appear.
  if (usedSlots.empty()) usedSlots = ChooseSecondTier();
  for (const Ref<ResultSlotBase>& slot : all) {
    // This destroys the slot's parent in the grid along with the slot. The two tier lists still
    // hold the removed slots afterwards, so later code has to go through usedSlots.
    if (std::ranges::count(usedSlots, slot) == 0) Remove(*slot);
  }

  // The grid is switched on before its slots, so that they are active in the scene when Init runs.
  widGrid->sceneObject().SetActive(true);
  for (const Ref<ResultSlotBase>& slot : usedSlots) {
    slot->Show();
    slot->Init();
  }
}

// Goes through the tier in its listed order, and that order matters. If a reward slot is chosen
// and a ResultSlotCharacter after it answers no, the character slot is taken all the same; if it
// stands before the reward slot, it is left out.
PanelResult::Slots PanelResult::ChooseFirstTier() const {
  Slots chosen;
  bool hasReward = false;
  for (const Ref<ResultSlotBase>& slot : slotTier1) {
    const ResultSlotBase& candidate = *slot;
    // CanUse comes first in the condition, so every slot is asked exactly once. The typeid test
    // matches ResultSlotCharacter itself and not a class derived from it.
    if (!slot->CanUse() && !(hasReward && typeid(candidate) == typeid(ResultSlotCharacter))) continue;
    chosen.push_back(slot);
    hasReward = hasReward || slot->isReward();
  }
  return chosen;
}

// Asks each slot once and keeps at most one. With three usable slots the list is shuffled and cut
// to its first; with one or none it is returned as it is.
PanelResult::Slots PanelResult::ChooseSecondTier() const {
  Slots chosen;
  std::ranges::copy_if(slotTier2, std::back_inserter(chosen), &ResultSlotBase::CanUse);
  if (chosen.size() > 1) {
    ListExtension::Shuffle(chosen);
    chosen.resize(1);
  }
  return chosen;
}

// Buttons

void PanelResult::InitEvents() {
  btnStart->onClick.Add(this, &PanelResult::OnClick_Start);
  btnHome->onClick.Add(this, &PanelResult::OnClick_Home);
  btnSelect->onClick.Add(this, &PanelResult::OnClick_Select);
  btnSetting->onClick.Add(this, &PanelResult::OnClick_Setting);
}

void PanelResult::OnClick_Start() {
  AnalyticHelper::ReportResultAction(Action::play);
  navigationController->ChangeScene("Game", false);
}

// The back key also leads to the title, through GoBack, but without this report.
void PanelResult::OnClick_Home() {
  AnalyticHelper::ReportResultAction(Action::exit);
  navigationController->ChangeSceneToTitle(false);
}

void PanelResult::OnClick_Select() {
  AnalyticHelper::ReportResultAction(Action::shop);
  const auto screen = navigationController->PushPanel(PanelType::CHARACTER_SELECT).As<PanelCharacterSelect>();
  screen->Init(AnalyticHelper::BuyLocations::result);
}

void PanelResult::OnClick_Setting() {
  AnalyticHelper::ReportResultAction(Action::option);
  navigationController->PushPanel(PanelType::OPTION);
}

#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text/label.h"
#include "game/screens/result/result_slot_base.h"

// A gift of coins, with a longer wait after each.
class ResultSlotFreeReward : public ResultSlotBase {
 public:
  static void Describe(Engine::Fields<ResultSlotFreeReward>& fields);

  bool isReward() const override { return true; }
  bool CanUse() override;
  void Init() override;
  void Reload() override;

 private:
  void OnClickGet();
  void BeginWait(int step);
  void ShowGift();
  void ShowRemainTime(int nextRewardTime);
  Engine::Routine DoShowRemainTime(int nextRewardTime);

  float prob = 0.5f;                                        // of being offered, after the first gift
  std::vector<int> waitTimes{0, 60, 300, 600, 1800, 3600};  // seconds; the last repeats
  Engine::Ref<Engine::Button> btnGet;
  Engine::Ref<Engine::Label> lblRemain;
  std::string pfKeyStep = "_RS_FREEREWARD_STEP";  // an index into `waitTimes`
  std::string pfKeyTime = "_RS_FREEREWARD_TIME";  // when the next gift is ready

  int incrAmount = 0;
  Engine::RoutineHandle showRemainTime;
};

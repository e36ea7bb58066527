#pragma once

#include "game/screens/result/result_slot_base.h"
#include "game/screens/widgets/widget_cross_promotion.h"

// A video of another game, once the title has fetched the feed.
class ResultSlotPromotion : public ResultSlotBase {
 public:
  static void Describe(Engine::Fields<ResultSlotPromotion>& fields);

  bool CanUse() override;
  void Init() override;
  void Show() override;
  void Hide() override;

 private:
  void OnClickOpen() { crosspromotion->Click(); }

  Engine::Ref<Engine::Button> btnOpen;
  Engine::Ref<WidgetCrossPromotion> crosspromotion;
};

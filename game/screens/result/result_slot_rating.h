/*
 * Ties a button to a rating prompt whose type, repetition and rules come from bound fields, and
 * lets each instance be used once.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "framework/services/review/rate_control.h"
#include "game/screens/result/result_slot_base.h"

// Asks for a review in the store.
class ResultSlotRating : public ResultSlotBase {
 public:
  static void Describe(Engine::Fields<ResultSlotRating>& fields);

  bool CanUse() override;
  void Init() override { btnOpen->onClick.Add(this, &ResultSlotRating::OnClickOpen); }
  void Reload() override { btnOpen->setIsEnabled(!opened); }

 private:
  void OnClickOpen();

  Engine::Ref<Engine::Button> btnOpen;
  Orvane::RatePromptType promptType = Orvane::RatePromptType::None;
  Orvane::RatePromptRepeatType repeatType = Orvane::RatePromptRepeatType::Rated;
  std::vector<Orvane::RatePromptRule> rules;

  // Nothing sets it back to false, so later Reload calls keep the button disabled for the life of
  // this object.
  bool opened = false;
};

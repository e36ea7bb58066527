/*
 * Takes a share off the runner's speed scale when touched, and keeps its chance as the record's
 * text.
 */
#include "game/core/objects/item_speed.h"

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"

using namespace Engine;

void ItemSpeed::Describe(Fields<ItemSpeed>& fields) {
  fields.Inherit<ItemBase>().Add("effectType", &ItemSpeed::effectType).Add("amount", &ItemSpeed::amount);
  fields.Add("prob", &ItemSpeed::prob).Add("leastDistance", &ItemSpeed::leastDistance);
}

// Text that is no number reads as 0, which Draw takes as always.
bool ItemSpeed::CanMake(std::string_view data) { return Draw(ParseFloat(data).value_or(0)); }

std::string ItemSpeed::GetSerializedData() const { return Format("{0:0.00}", prob); }

void ItemSpeed::ApplySerializedData(std::string_view data) { prob = ParseFloat(data).value_or(0); }

void ItemSpeed::OnAction() {
  RequestEffect(effectType);
  Game::character->DecrSpeedScale(amount);
  // The effect needs this copy's position, so the release comes last.
  Consume();
}

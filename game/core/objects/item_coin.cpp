/*
 * Decides whether a coin appears, carries its chance and distance to and from the record's text,
 * and pays it out when touched. A payout shows the value on the top screen, requests the effect,
 * books the money and then releases the coin.
 */
#include "game/core/objects/item_coin.h"

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "framework/foundation/scene/template_util.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/widgets/ui_follow.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "game/screens/hud/widget_hud_coin_plus.h"

using namespace Engine;
using namespace Orvane;

namespace {

// Text without a comma has one part, which serves as both numbers: "0.25" reads as 0.25 and 0.25.
// A part that is no number reads as 0.
std::pair<float, float> ReadChance(std::string_view data) {
  const std::vector<std::string_view> parts = Split(data, ",");
  return {ParseFloat(parts.front()).value_or(0), ParseFloat(parts.back()).value_or(0)};
}

void ShowPopUp(int value) {
  Transform& screen = UINavigationController::instance()->topPanel()->transform();
  const Ref<SceneObject> popUp = TemplateUtil::Instantiate("UI/HudCoinPlus", screen);
  // Without the template the coin still pays; only the pop-up is left out.
  if (!popUp) return;
  popUp->transform().setLocalScale(Vector3(1));
  popUp->GetComponent<UIFollowPosition>()->Init(Game::character->transform().position());
  popUp->GetComponent<WidgetHudCoinPlus>()->Init(value);
}

}  // namespace

void ItemCoin::Describe(Fields<ItemCoin>& fields) {
  fields.Inherit<ItemBase>().Add("amount", &ItemCoin::amount);
  fields.Add("prob", &ItemCoin::prob).Add("leastDistance", &ItemCoin::leastDistance);
}

bool ItemCoin::CanMake(std::string_view data, float distance) {
  const auto [chance, least] = ReadChance(data);
  return Draw(chance) || distance >= least;
}

std::string ItemCoin::GetSerializedData() const { return Format("{0:0.00},{1:0.00}", prob, leastDistance); }

void ItemCoin::ApplySerializedData(std::string_view data) { std::tie(prob, leastDistance) = ReadChance(data); }

void ItemCoin::OnAction() {
  GameData& data = GameData::instance();
  // Levels count from 0 here, so an amount of 1 pays 3 at level 2.
  const int value = amount * (data.GetLevel() + 1);
  ShowPopUp(value);
  RequestEffect(InGameEffectType::GetCoin);
  data.IncrEarnedMoney(value);
  // Last, because the effect above reads the position of this copy before it returns to the pool.
  Consume();
}

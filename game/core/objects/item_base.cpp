/*
 * Turns the runner's touch during play into OnAction, and offers derived items an effect at the
 * pivot and a release with a vibration.
 */
#include "game/core/objects/item_base.h"

#include "framework/foundation/math/math_util.h"
#include "framework/state/events/event_bus.h"
#include "framework/ui/vibration/vibration_control.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"

using namespace Orvane;

void ItemBase::OnTriggerEnter(Engine::Collider& other) {
  if (IsRunner(other) && Game::character->isPlaying()) OnAction();
}

void ItemBase::RequestEffect(InGameEffectType effect) const {
  EventBusSystem::EventBus::Dispatch(effect, (pivot ? *pivot : transform()).position());
}

void ItemBase::Consume() {
  Release();
  VibrationControl::Vibrate(VibrationStyle::SUCCESS);
}

// The zero test comes first, so an extra that parses to 0 makes the item appear.
bool ItemBase::Draw(float prob) { return prob == 0 || MathUtil::RandomBool(prob); }

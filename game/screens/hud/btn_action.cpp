/*
 * Turns a press into a single TouchAction event while the runner is playing and can be controlled,
 * and re-arms on release.
 */
#include "game/screens/hud/btn_action.h"

#include "framework/state/events/event_bus.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"

void BtnAction::OnPress(bool isDown) {
  if (!isDown) return Reset();
  if (pressedKey || Game::isStartedTutorial) return;
  if (!Game::character || !Game::character->isPlaying() || !Game::character->canControl()) return;
  // Set before the dispatch, so that a Reset made while the event is handled is not overwritten.
  pressedKey = true;
  Orvane::EventBusSystem::EventBus::Dispatch(InGameEventType::TouchAction);
}

void BtnAction::Toggle(bool isEnabled) {
  if (btn) btn->setIsEnabled(isEnabled);
}

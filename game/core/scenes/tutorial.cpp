/*
 * A tap counts only while the character is playing: it dispatches TutorialAction and then hides
 * the overlay.
 */
#include "game/core/scenes/tutorial.h"

#include "framework/state/events/event_bus.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"

void Tutorial::OnClickScreen() {
  if (!Game::character || !Game::character->isPlaying()) return;
  Orvane::EventBusSystem::EventBus::Dispatch(InGameEventType::TutorialAction);
  Hide();
}

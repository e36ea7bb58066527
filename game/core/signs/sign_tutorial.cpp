/*
 * Reports the runner's passage through the sign as tutorial events on the bus. Entering opens the
 * tutorial for each type, while leaving closes it only for SlowAndMessage.
 */
#include "game/core/signs/sign_tutorial.h"

#include "engine/core/number_text.h"
#include "framework/state/events/event_bus.h"
#include "game/core/run_events.h"
#include "game/core/runner/character_control.h"

using namespace Engine;
using Orvane::EventBusSystem::EventBus;

void SignTutorial::ApplySerializedData(std::string_view data) {
  // Text that is not a number leaves the type as it was; "1" gives BlockInput.
  if (const std::optional<int> number = ParseInt(data)) type = static_cast<SignTutorialType>(*number);
}

void SignTutorial::OnTriggerEnter(Collider& other) {
  if (!IsRunner(other)) return;
  EventBus::Dispatch(InGameEventType::TutorialOpen);
  StartRoutine(DeactivateSoon());
}

void SignTutorial::OnTriggerExit(Collider& other) {
  if (!IsRunner(other) || type != SignTutorialType::SlowAndMessage) return;
  EventBus::Dispatch(InGameEventType::TutorialClose);
  sceneObject().SetActive(false);
}

Routine SignTutorial::DeactivateSoon() {
  // The sign stays active until the third end of frame after the runner entered.
  for (int frame = 0; frame < 3; ++frame) co_yield WaitForEndOfFrame();
  sceneObject().SetActive(false);
}

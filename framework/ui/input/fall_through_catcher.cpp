/*
 * Registers its object as the dispatcher's fall-through and turns presses and drags into signals,
 * telling a pinch from a drag by the number of input sources.
 */
#include "framework/ui/input/fall_through_catcher.h"

#include "engine/ui/input/dispatcher.h"

namespace Orvane {

using namespace Engine;

void FallThroughCatcher::Wake() { Dispatcher::setFallThrough(sceneObject()); }

void FallThroughCatcher::OnPress(bool isPressed) {
  isPressing_ = isPressed;
  onPress.Fire(isPressed);
  if (isPressed) return onPressStart.Fire();

  onPressEnd.Fire();
  if (isRunningPinch_ && Dispatcher::inputSourceCount() <= 1) {
    isRunningPinch_ = false;
    onPinchEnd.Fire();
  }
}

void FallThroughCatcher::OnDrag(Vector2 pixels) {
  // The exchange returns the old flag, so the first step only marks the drag as running.
  if (!std::exchange(isRunningDrag_, true)) return;
  if (Dispatcher::inputSourceCount() < 2) return onDrag.Fire(pixels);
  Pinch();
}

void FallThroughCatcher::OnDragEnd() {
  isRunningDrag_ = false;
  onDragEnd.Fire();
}

void FallThroughCatcher::Pinch() {
  const float distance = glm::distance(Dispatcher::TouchPosition(0), Dispatcher::TouchPosition(1));
  if (!std::exchange(isRunningPinch_, true)) {
    initialDistanceOfPinch_ = distance;
    onPinchStart.Fire();
  }
  // Fingers that began 100 pixels apart and are now 150 apart give 1.5; a start at distance 0
  // gives 1 throughout.
  onPinch.Fire(initialDistanceOfPinch_ > 0 ? distance / initialDistanceOfPinch_ : 1);
}

}  // namespace Orvane

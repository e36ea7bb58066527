/*
 * Listens for presses and drags on the bar's parts and turns the finger's position into a fraction
 * for the virtual Follow. Drag steps are ignored in favour of the absolute position, so rounding
 * never adds up.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/input/dispatcher.h"
#include "engine/ui/input/pointer_events.h"

namespace Engine {

void Slider::Wake() {
  // Goes first because it fills in the default background, which is listened to next.
  ProgressBar::Wake();
  if (background) Listen(background->sceneObject());
  if (foreground) Listen(foreground->sceneObject());
  if (thumb) Listen(thumb->sceneObject());
}

void Slider::Listen(SceneObject& part) {
  PointerEvents& events = PointerEvents::Of(part);
  events.onDrag.Add(this, [this](Vector2) { FollowFinger(false); });
  events.onPress.Add(this, [this](bool isPressed) {
    if (isPressed) FollowFinger(true);
  });
}

void Slider::FollowFinger(bool hasJustLanded) {
  if (isEnabled()) Follow(FractionAt(Dispatcher::currentPosition()), hasJustLanded);
}

}  // namespace Engine

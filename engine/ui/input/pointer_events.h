#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input/pointer_listener.h"

namespace Engine {

// The touches of one object as signals, for code that lives elsewhere.
class PointerEvents : public Behaviour, public PointerListener {
 public:
  // Adds the component when the object lacks it, and makes the object's area touchable.
  static PointerEvents& Of(SceneObject& object);

  Signal<bool> onPress;
  Signal<> onClick;
  Signal<Vector2> onDrag;

 private:
  void OnPress(bool isPressed) override { onPress.Fire(isPressed); }
  void OnClick() override { onClick.Fire(); }
  void OnDrag(Vector2 pixels) override { onDrag.Fire(pixels); }
};

}  // namespace Engine

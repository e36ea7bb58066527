#pragma once

#include <string>

#include "engine/core/math.h"

namespace Engine {

class SceneObject;

enum class KeyCode { None = 0, Escape = 27 };

// What the dispatcher tells the behaviours on a touched area's object. A tap is OnPress(true), OnPress(false) and
// OnClick. Every press is followed by its release, even when it is cut short, unless the object is destroyed.
class PointerListener {
 public:
  virtual void OnPress(bool /*isPressed*/) {}
  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  // The selected object is the one last pressed.
  virtual void OnSelect(bool /*isSelected*/) {}
  virtual void OnHover(bool /*isOver*/) {}

  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*pixels*/) {}
  virtual void OnDragEnd() {}
  // To whatever the finger passes over and lets go on.
  virtual void OnDragOver(SceneObject& /*dragged*/) {}
  virtual void OnDragOut(SceneObject& /*dragged*/) {}
  virtual void OnDrop(SceneObject& /*dropped*/) {}

  // To the selected object.
  virtual void OnKey(KeyCode /*key*/) {}

  // A touch screen has no source for these.
  virtual void OnScroll(float /*delta*/) {}
  virtual void OnInput(const std::string& /*text*/) {}
  virtual void OnSubmit() {}
  virtual void OnTooltip(bool /*show*/) {}

 protected:
  ~PointerListener() = default;
};

// Follows drags that begin on its object or on anything beneath it. A drag that it takes ends the press, and so is
// never a click.
class DragFollower {
 public:
  // False when it has no use for a drag now.
  virtual bool Grab() = 0;
  virtual void Pull(Vector2 pixels) = 0;
  virtual void LetGo() = 0;

 protected:
  ~DragFollower() = default;
};

}  // namespace Engine

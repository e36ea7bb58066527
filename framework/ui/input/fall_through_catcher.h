#pragma once

#include "engine/core/signal.h"
#include "engine/ui/input/pointer_listener.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// Hears the input that lands on no part of the interface, and passes it on as signals. Distances are in pixels.
class FallThroughCatcher : public SingletonMB<FallThroughCatcher>, public Engine::PointerListener {
 public:
  bool isPressing() const { return isPressing_; }
  bool isRunningDrag() const { return isRunningDrag_; }
  bool isRunningPinch() const { return isRunningPinch_; }

  Engine::Signal<bool> onPress;
  Engine::Signal<> onPressStart, onPressEnd;
  Engine::Signal<> onClick, onDoubleClick;
  Engine::Signal<bool> onSelect, onHover, onTooltip;

  // A drag's first step is not reported, and with two fingers down the steps are a pinch.
  Engine::Signal<Engine::Vector2> onDrag;
  Engine::Signal<> onDragStart, onDragEnd;
  Engine::Signal<Engine::SceneObject&> onDragOver, onDragOut, onDrop;

  // The distance between the fingers, over what it was when the pinch began.
  Engine::Signal<float> onPinch;
  Engine::Signal<> onPinchStart, onPinchEnd;

  Engine::Signal<float> onScroll;
  Engine::Signal<Engine::KeyCode> onKey;
  Engine::Signal<const std::string&> onInput;
  Engine::Signal<> onSubmit;

 private:
  void Wake() override;

  void OnPress(bool isPressed) override;
  void OnDrag(Engine::Vector2 pixels) override;
  void OnDragEnd() override;
  void Pinch();

  void OnClick() override { onClick.Fire(); }
  void OnDoubleClick() override { onDoubleClick.Fire(); }
  void OnSelect(bool isSelected) override { onSelect.Fire(isSelected); }
  void OnHover(bool isOver) override { onHover.Fire(isOver); }
  void OnTooltip(bool show) override { onTooltip.Fire(show); }
  void OnDragStart() override { onDragStart.Fire(); }
  void OnDragOver(Engine::SceneObject& dragged) override { onDragOver.Fire(dragged); }
  void OnDragOut(Engine::SceneObject& dragged) override { onDragOut.Fire(dragged); }
  void OnDrop(Engine::SceneObject& dropped) override { onDrop.Fire(dropped); }
  void OnScroll(float delta) override { onScroll.Fire(delta); }
  void OnKey(Engine::KeyCode key) override { onKey.Fire(key); }
  void OnInput(const std::string& text) override { onInput.Fire(text); }
  void OnSubmit() override { onSubmit.Fire(); }

  bool isPressing_ = false;
  bool isRunningDrag_ = false;
  bool isRunningPinch_ = false;
  float initialDistanceOfPinch_ = 0;
};

}  // namespace Orvane

#pragma once

#include "engine/scene/callback_list.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/widgets/atlas.h"

namespace Engine {

// Presses in under a finger, springs back, and is dimmed while disabled, together with everything beneath it. A button
// that fills the area above it, as a backdrop does, keeps still.
class Button : public Control, public PointerListener {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  static void Describe(Fields<Button>& fields);

  State state() const { return state_; }
  // Called at wake, and then for every change. `immediate` skips the spring.
  virtual void SetState(State state, bool immediate);

  bool isInitialized() const { return isInitialized_; }

  // The object whose area shows the state: the button's own unless data names another.
  SceneObject& colorTarget() const { return target_ ? *target_ : sceneObject(); }
  // The colour that its widget had at wake.
  const Color& defaultColor() const { return defaultColor_; }

  const std::string& normalSprite() const { return normalSprite_; }
  void setNormalSprite(std::string name);

  CallbackList onClick;

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnabledChanged() override;

  void OnPress(bool isPressed) override;
  void OnHover(bool isOver) override;
  void OnClick() override;

 private:
  State RestingState() const { return isEnabled() ? State::Normal : State::Disabled; }
  void ChangeState(State state);
  void ShowSprite();
  void ShowState(Area& look, bool springs);
  void ShowPressed(float amount);
  Routine SpringBack();

  Ref<SceneObject> target_;
  SpriteName disabledSprite_;
  Color pressedTint_{0.92f, 0.92f, 0.92f, 1};
  std::optional<Color> disabledTint_;  // grey, unless there is a disabled sprite
  float pressScale_ = 0.93f;
  Vector2 pressOffset_{0, -4};

  State state_ = State::Normal;
  bool isInitialized_ = false;
  std::string normalSprite_;
  Color defaultColor_;
  RoutineHandle spring_;
};

}  // namespace Engine

#pragma once

#include "engine/ui/input/pointer_listener.h"
#include "framework/ui/sound/sound_play_base.h"

namespace Orvane {

// Plays its sound when the widget on its object is touched or changes.
class SoundPlayUI : public SoundPlayBase, public Engine::PointerListener {
 public:
  enum class Trigger {
    None,
    OnClick,
    OnMouseOver,
    OnMouseOut,
    OnPress,
    OnRelease,
    OnChange,
    OnAwake,
    OnStart,
    OnEnable,
    OnDisable
  };

  static void Describe(Engine::Fields<SoundPlayUI>& fields);

  bool canPlay() const override;

  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnClick() override;
  void OnSelect(bool isSelected) override;

  Trigger trigger = Trigger::OnClick;
  bool passCheckEnabled = false;  // plays on a disabled button too

  // For OnChange, which a toggle or a label counter on the same object reports.
  float eventDelay = 0.05f;  // seconds, whatever the time scale
  bool checkChangedValue = false;
  bool changedValueBool = true;
  float changedValueFloat = 1;

 private:
  void Wake() override { PlayIfAble(Trigger::OnAwake); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Engine::Routine DoLazyStart();
  void OnChangeBool();
  void OnChangeFloat();
  void PlayForChange(bool isAwaitedValue);
  void PlayForEdge(bool isIn, Trigger goingIn, Trigger goingOut);
  void PlayIfAble(Trigger moment);

  bool isOver_ = false;
};

}  // namespace Orvane

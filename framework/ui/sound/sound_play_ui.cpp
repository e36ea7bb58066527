/*
 * Maps pointer calls, life-cycle calls and widget changes onto one chosen trigger and plays the
 * inherited sound when they match. Pointer calls end in PlayIfAble, hover and press by way of
 * PlayForEdge, which can drop repeated entries. Changes go through PlayForChange, which can insist
 * on a certain value and delay the sound. The change listeners are attached from Start, but only
 * once that frame has ended.
 */
#include "framework/ui/sound/sound_play_ui.h"

#include <utility>

#include "engine/ui/controls/toggle.h"
#include "framework/foundation/tasks/routine_util.h"
#include "framework/ui/animators/tween_label_counter.h"
#include "framework/ui/tween/tweener_util.h"

using namespace Engine;

namespace Orvane {

void SoundPlayUI::Describe(Fields<SoundPlayUI>& fields) {
  fields.Inherit<SoundPlayBase>()
      .Add("trigger", &SoundPlayUI::trigger)
      .Add("passCheckEnabled", &SoundPlayUI::passCheckEnabled)
      .Add("eventDelay", &SoundPlayUI::eventDelay)
      .Add("checkChangedValue", &SoundPlayUI::checkChangedValue)
      .Add("changedValueBool", &SoundPlayUI::changedValueBool)
      .Add("changedValueFloat", &SoundPlayUI::changedValueFloat);
}

bool SoundPlayUI::canPlay() const {
  const Ref<Button> button = GetComponent<Button>();
  // Without a button on the object, just this component's own enabled state counts.
  return enabled() && (!button || passCheckEnabled || button->isEnabled());
}

void SoundPlayUI::OnHover(bool isOver) { PlayForEdge(isOver, Trigger::OnMouseOver, Trigger::OnMouseOut); }
void SoundPlayUI::OnPress(bool isPressed) { PlayForEdge(isPressed, Trigger::OnPress, Trigger::OnRelease); }
void SoundPlayUI::OnClick() { PlayIfAble(Trigger::OnClick); }

// Being selected would count as a hover only under a game controller, and the toolkit knows only fingers.
void SoundPlayUI::OnSelect(bool isSelected) {
  // Losing the selection counts as the pointer leaving: it can play OnMouseOut, and it lets the
  // next hover be heard again.
  if (canPlay() && !isSelected) OnHover(false);
}

void SoundPlayUI::Start() {
  PlayIfAble(Trigger::OnStart);
  StartRoutine(DoLazyStart());
}

void SoundPlayUI::OnEnable() {
  // canPlay is not asked, so this sounds on a disabled button too.
  if (trigger == Trigger::OnEnable) Play();
}

void SoundPlayUI::OnDisable() {
  if (trigger == Trigger::OnDisable) Play();
}

// A toggle reports its first value when it starts, and that is no change to be heard.
Routine SoundPlayUI::DoLazyStart() {
  co_yield RoutineUtil::waitForEndOfFrame;
  if (const auto toggle = GetComponent<Toggle>()) toggle->onChange.Add(this, &SoundPlayUI::OnChangeBool);
  if (const auto counter = GetComponent<TweenLabelCounter>()) counter->onChange.Add(this, &SoundPlayUI::OnChangeFloat);
}

void SoundPlayUI::OnChangeBool() {
  const auto toggle = GetComponent<Toggle>();
  PlayForChange(toggle && toggle->value() == changedValueBool);
}

void SoundPlayUI::OnChangeFloat() {
  const auto counter = GetComponent<TweenLabelCounter>();
  // A counter rounds up, so its last change comes before its value is quite 1.
  const bool hasReachedEnd = counter && counter->currentCount == counter->to;
  PlayForChange((counter && counter->value() == changedValueFloat) || (hasReachedEnd && changedValueFloat == 1));
}

void SoundPlayUI::PlayForChange(bool isAwaitedValue) {
  // These conditions are tested when the change arrives, not again after the delay.
  if (trigger != Trigger::OnChange || !canPlay() || (checkChangedValue && !isAwaitedValue)) return;
  if (eventDelay <= 0) return Play();
  TweenerUtil::DelayedCall(this, eventDelay, [this] { Play(); });
}

void SoundPlayUI::PlayForEdge(bool isIn, Trigger goingIn, Trigger goingOut) {
  // With OnMouseOver, reports of true, true, false, true play on the first and the last: a repeat
  // is dropped, and false arms the flag again. The flag changes even while canPlay forbids the
  // sound. Only the pair whose entry is the trigger touches it, so hover and press can share one
  // flag.
  if (trigger == goingIn && std::exchange(isOver_, isIn) == isIn) return;
  PlayIfAble(isIn ? goingIn : goingOut);
}

void SoundPlayUI::PlayIfAble(Trigger moment) {
  if (trigger == moment && canPlay()) Play();
}

}  // namespace Orvane

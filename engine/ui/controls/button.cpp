/*
 * Keeps one of four states from touches, hover and enabling, and shows it on the colour target.
 * The callbacks choose a state and go through ChangeState, which passes real changes on to
 * SetState. SetState swaps the sprite, then sets the tint and either starts the spring or poses
 * the area at once. Wake records the normal sprite that ShowSprite later puts back.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/widgets/image.h"

namespace Engine {
namespace {

constexpr float kSpringSeconds = 0.16f;
constexpr Color kDimmed{0.62f, 0.62f, 0.66f, 1};

}  // namespace

void Button::Describe(Fields<Button>& fields) {
  fields.Inherit<Control>().Add("onClick", &Button::onClick).Add("target", &Button::target_);
  fields.Add("disabledSprite", &Button::disabledSprite_);
  fields.Add("pressedTint", &Button::pressedTint_).Add("disabledTint", &Button::disabledTint_);
  fields.Add("pressScale", &Button::pressScale_).Add("pressOffset", &Button::pressOffset_);
}

void Button::SetState(State state, bool immediate) {
  const bool wasPressed = std::exchange(state_, state) == State::Pressed;
  ShowSprite();
  const Ref<Area> look = colorTarget().GetComponent<Area>();
  // A button whose own area fills its parent gets neither tint nor pose, only the sprite. An
  // explicit target is exempt from that.
  if (look && (target_ || look->anchor() != Anchor::Fill)) ShowState(*look, wasPressed && !immediate);
}

void Button::setNormalSprite(std::string name) {
  normalSprite_ = std::move(name);
  ShowSprite();
}

void Button::Wake() {
  if (const Ref<Widget> widget = colorTarget().GetComponent<Widget>()) defaultColor_ = widget->color();
  const Ref<Image> image = colorTarget().GetComponent<Image>();
  // Must come before SetState, which may put the disabled sprite on the image and so hide the name
  // to go back to.
  if (image && normalSprite_.empty()) normalSprite_ = image->spriteName();
  isInitialized_ = true;
  SetState(RestingState(), true);
}

void Button::OnEnable() { ChangeState(RestingState()); }

void Button::OnDisable() {
  if (state_ == State::Pressed || state_ == State::Hover) SetState(State::Normal, true);
  spring_.Stop();
  // Needed in every state, since a spring stopped midway would leave the area at a partial scale
  // and offset.
  ShowPressed(0);
}

void Button::OnEnabledChanged() {
  // Before Wake a change would show the disabled sprite, and Wake would then record that one as
  // normal.
  if (isInitialized_) ChangeState(RestingState());
}

void Button::OnPress(bool isPressed) { ChangeState(isPressed && isEnabled() ? State::Pressed : RestingState()); }

void Button::OnHover(bool isOver) {
  // A press outranks hover, so hover changes cannot end it; only the release or a loss of enabling
  // does.
  if (state_ != State::Pressed) ChangeState(isOver && isEnabled() ? State::Hover : RestingState());
}

void Button::OnClick() {
  if (isEnabled()) onClick.Fire();
}

void Button::ChangeState(State state) {
  if (state != state_) SetState(state, !isActiveAndEnabled());
}

// A button without a disabled sprite leaves the image to whoever else changes it.
void Button::ShowSprite() {
  const Ref<Image> image = colorTarget().GetComponent<Image>();
  if (!image || disabledSprite_.text.empty()) return;
  image->setSpriteName(state_ == State::Disabled ? disabledSprite_.text : normalSprite_);
}

void Button::ShowState(Area& look, bool springs) {
  // A tint from data wins. Without one, the dimmed colour is used only when no disabled sprite
  // already marks the state.
  const Color disabledTint = disabledTint_.value_or(disabledSprite_.text.empty() ? kDimmed : kWhite);
  look.setTint(state_ == State::Pressed ? pressedTint_ : state_ == State::Disabled ? disabledTint : kWhite);
  if (springs && state_ != State::Pressed && isActiveAndEnabled()) {
    spring_ = StartRoutine(SpringBack());
  } else {
    spring_.Stop();
    ShowPressed(state_ == State::Pressed ? 1 : 0);
  }
}

void Button::ShowPressed(float amount) {
  if (const Ref<Area> look = colorTarget().GetComponent<Area>()) {
    // At amount 1 and a press scale of 0.93 the scale is 1 - 0.07 = 0.93 with the full offset; at
    // 0 it is 1 with none.
    look->SetPose(1 + (pressScale_ - 1) * amount, pressOffset_ * amount);
  }
}

Routine Button::SpringBack() {
  for (float elapsed = 0; elapsed < kSpringSeconds; elapsed += Time::unscaledDeltaTime()) {
    // BackOut runs past 1 before it settles, so the amount dips below 0 and the area briefly grows
    // beyond its normal size. Unscaled time keeps this going while the game's time stands still.
    ShowPressed(1 - Eased(Ease::BackOut, elapsed / kSpringSeconds));
    co_yield NextFrame();
  }
  // The loop ends on whatever frame passes the limit, so the exact resting pose is set here.
  ShowPressed(0);
}

}  // namespace Engine

/*
 * Turns drags into scrolling along one axis, with momentum and a return to bounds. Grab, Pull and
 * LetGo make up a drag; LateUpdate measures its speed while held and coasts afterwards. ComeToRest
 * then hands over to CenterOnChild or to a spring. Content moves by shifting the panel, so bounds
 * and clip region are compared in the panel's own space.
 */
#include "engine/ui/scrolling/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/layout/ui_root.h"
#include "engine/ui/scrolling/center_on_child.h"
#include "engine/ui/scrolling/panel_spring.h"
#include "engine/ui/scrolling/wrap_layout.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {
namespace {

// Rates at which something shrinks, in factors of e a second.
constexpr float kFriction = 3.5f, kFrictionOutOfBounds = 35, kSpringBack = 13, kVelocityMemory = 30;

// Speeds, in units a second, below which coasting ends.
constexpr float kRestingSpeed = 15, kSpringBackSpeed = 200, kCenteringSpeed = 1200;

constexpr float kGiveOutOfBounds = 0.4f;  // how much of a drag the content follows there
constexpr float kTolerance = 0.05f;       // units

template <class T>
Ref<T> EnabledIn(const ScrollView& view) {
  const Ref<T> found = view.GetComponentInChildren<T>();
  return found && found->enabled() ? found : nullptr;
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Add("movement", &ScrollView::movement).Add("contentPivot", &ScrollView::contentPivot);
  fields.Add("restrictWithinPanel", &ScrollView::restrictWithinPanel);
  fields.Add("disableDragIfFits", &ScrollView::disableDragIfFits);
}

Rect ScrollView::bounds() const {
  if (const Ref<CenterOnChild> centering = EnabledIn<CenterOnChild>(*this)) {
    const Vector2 half = panel().size() / 2.0f;
    // Negative margins widen the box by half a panel, so that the outermost children can reach the
    // middle: positions from 0 to 1000 in a panel 400 wide give -200 to 1200.
    return Margins{-half.x, -half.y, -half.x, -half.y}.Shrink(centering->reach());
  }
  if (const Ref<WrapLayout> layout = EnabledIn<WrapLayout>(*this)) return layout->bounds();
  std::optional<Rect> box;
  for (const Ref<Widget>& widget : GetComponentsInChildren<Widget>()) {
    const Rect rect = widget->RectIn(transform());
    if (widget->enabled()) box = Enclosing(box.value_or(rect), rect);
  }
  // Without widgets the content counts as filling the view exactly, which asks for no move.
  return box.value_or(panel().localRect());
}

Vector2 ScrollView::ConstrainOffset() const {
  const Rect content = bounds(), view = panel().localRect();
  const auto gapAt = [&](Vector2 fraction) { return (PointOf(view, fraction) - PointOf(content, fraction))[axis()]; };
  const float atLowEnd = gapAt(Vector2(0)), atHighEnd = gapAt(Vector2(1));
  // The content is smaller than the view, so it is aligned by its pivot.
  if (atHighEnd > atLowEnd) return Along(gapAt(FractionOf(contentPivot)));
  // The least move that leaves no gap. For a view from 0 to 400 and content from 50 to 1050, the
  // ends give -50 and -650, and the result is -50.
  return Along(glm::clamp(0.0f, atHighEnd, atLowEnd));
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  const Vector2 offset = ConstrainOffset();
  if (glm::length(offset) < kTolerance) return false;
  velocity_ = 0;
  if (instant) {
    MoveRelative(offset);
  } else {
    PanelSpring::Begin(sceneObject(), transform().localPosition() + Vector3(offset, 0), kSpringBack);
  }
  return true;
}

void ScrollView::DisableSpring() {
  velocity_ = 0;
  if (const Ref<PanelSpring> spring = GetComponent<PanelSpring>()) spring->setEnabled(false);
}

// The whole distance that coasting under this friction would still cover: 700 units a second leave
// 700 / 3.5 = 200 units.
float ScrollView::TakeMomentum() { return std::exchange(velocity_, 0) / kFriction; }

bool ScrollView::Grab() {
  if (isHeld_ || !isActiveAndEnabled()) return false;
  const Rect content = bounds();
  if (disableDragIfFits && Vector2(content.width, content.height)[axis()] <= panel().size()[axis()] + kTolerance)
    return false;
  DisableSpring();
  pulled_ = 0;
  return isHeld_ = true;
}

void ScrollView::Pull(Vector2 pixels) {
  if (!isHeld_) return;
  if (!std::exchange(isDragging_, true)) onDragStarted.Fire();
  float distance = pixels[axis()] / UiRoot::pixelsPerUnit();
  // Opposite signs mean that the drag leads further out: a correction of -50 and a pull of 10 move
  // the content by 4.
  if (restrictWithinPanel && ConstrainOffset()[axis()] * distance < 0) distance *= kGiveOutOfBounds;
  pulled_ += distance;
  MoveRelative(Along(distance));
}

void ScrollView::LetGo() {
  if (!std::exchange(isHeld_, false)) return;
  if (std::exchange(isDragging_, false)) onDragFinished.Fire();
  // LateUpdate does not coast at zero speed, so nothing else would end the movement.
  if (velocity_ == 0) ComeToRest();
}

void ScrollView::Wake() {
  if (!GetComponent<Panel>()) sceneObject().AddComponent<Panel>();
  panel().touchable = panel().clips = true;
}

void ScrollView::OnDisable() {
  isHeld_ = isDragging_ = false;
  velocity_ = 0;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::unscaledDeltaTime();
  // A frame without time would divide by zero below.
  if (seconds <= 0) return;
  if (isHeld_) {
    // Blends this frame's speed with the earlier ones, by time and not by frame. Holding still
    // lets the speed fade, so a late release does not fling the content.
    velocity_ = Lerp(std::exchange(pulled_, 0) / seconds, velocity_, std::exp(-kVelocityMemory * seconds));
  } else if (velocity_ != 0) {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const bool isOut = restrictWithinPanel && glm::length(ConstrainOffset()) >= kTolerance;
  const float friction = isOut ? kFrictionOutOfBounds : kFriction;
  const float before = std::exchange(velocity_, velocity_ * std::exp(-friction * seconds));
  // The exact distance for this decay, whatever the frame length: slowing from 700 to 350 at a
  // friction of 3.5 moves 100 units.
  MoveRelative(Along((before - velocity_) / friction));
  onMomentumMove.Fire();
  const float least = EnabledIn<CenterOnChild>(*this) ? kCenteringSpeed : isOut ? kSpringBackSpeed : kRestingSpeed;
  if (std::abs(velocity_) < least) ComeToRest();
}

void ScrollView::ComeToRest() {
  if (const Ref<CenterOnChild> centering = EnabledIn<CenterOnChild>(*this)) {
    // Reads the remaining momentum, which is why the velocity is cleared only after it.
    centering->Recenter();
  } else if (restrictWithinPanel) {
    RestrictWithinBounds(false);
  }
  velocity_ = 0;
  // Coasting is over, though a spring begun above may still be moving the content.
  onStoppedMoving.Fire();
}

void ScrollDragArea::Pull(Vector2 pixels) {
  // Without a scroll view the drag has no effect.
  if (scrollView) scrollView->Pull(pixels);
}

void ScrollDragArea::LetGo() {
  if (scrollView) scrollView->LetGo();
}

}  // namespace Engine

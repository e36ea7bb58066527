/*
 * Draws a value as a span of the foreground and puts the thumb at its end. setValue clamps,
 * redraws through the virtual Show and then fires onChange, so listeners find the bar up to date.
 * FractionAt goes the other way, from a screen point to a fraction.
 */
#include "engine/ui/controls/progress_bar.h"

#include "engine/ui/layout/ui_root.h"

namespace Engine {

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
  fields.Inherit<Control>().Add("value", &ProgressBar::value_).Add("direction", &ProgressBar::direction);
  fields.Add("foreground", &ProgressBar::foreground).Add("background", &ProgressBar::background);
  fields.Add("thumb", &ProgressBar::thumb).Add("onChange", &ProgressBar::onChange);
}

void ProgressBar::setValue(float value) {
  // Compares clamped values, so setting 1.4 on a bar that is already at 1 redraws and reports
  // nothing.
  if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
  Show();
  onChange.Fire();
}

void ProgressBar::Wake() {
  if (!background) background = GetComponent<Widget>();
  Show();
}

void ProgressBar::Show() {
  ShowSpan(0, value_);
  PlaceThumb(value_);
}

void ProgressBar::ShowSpan(float from, float to) {
  if (!foreground) return;
  // Reversed bars grow from the far end: a span of 0 to 0.3 starts at 0.7 and keeps its length of
  // 0.3.
  const float start = isReversed() ? 1 - to : from;
  foreground->setDrawnPart(axis() == 0 ? Rect{start, 0, to - from, 1} : Rect{0, start, 1, to - from});
}

float ProgressBar::FractionAt(Vector2 screenPoint) const {
  const UiRoot* root = foreground ? foreground->root() : nullptr;
  // Without a root or a length there is nothing to measure or divide by, so the current value
  // stands in.
  if (!root || foreground->size()[axis()] <= 0) return value_;
  const Vector2 point = foreground->transform().InverseTransformPoint(root->ScreenToWorld(screenPoint));
  const float fraction = (point - PointOf(foreground->localRect(), {}))[axis()] / foreground->size()[axis()];
  return isReversed() ? 1 - fraction : fraction;
}

void ProgressBar::PlaceThumb(float fraction) {
  if (!thumb || !foreground) return;
  // The thumb stays centred across the bar; only the coordinate along the axis follows the
  // fraction.
  Vector2 place(0.5f);
  place[axis()] = isReversed() ? 1 - fraction : fraction;
  const Vector3 world = foreground->transform().TransformPoint({PointOf(foreground->localRect(), place), 0});
  thumb->setPosition(world);
}

}  // namespace Engine

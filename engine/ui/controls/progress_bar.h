#pragma once

#include "engine/scene/callback_list.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {

// Shows a value from 0 to 1 by how much of its foreground there is. The foreground is authored at its full size; a
// filled image is filled, and any other widget is drawn shorter.
class ProgressBar : public Control {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static void Describe(Fields<ProgressBar>& fields);

  float value() const { return value_; }
  // Clamped.
  void setValue(float value);

  Ref<Widget> foreground;
  Ref<Widget> background;  // the widget on the bar's own object unless data names another
  Ref<Transform> thumb;    // optional; rides on the foreground's end
  Direction direction = Direction::LeftToRight;
  CallbackList onChange;

 protected:
  void Wake() override;
  void Start() override { Show(); }

  virtual void Show();
  // Makes the foreground cover that part of its full length.
  void ShowSpan(float from, float to);
  // How far along the full length a screen point lies; unclamped.
  float FractionAt(Vector2 screenPoint) const;

 private:
  int axis() const { return direction >= Direction::BottomToTop ? 1 : 0; }
  bool isReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  void PlaceThumb(float fraction);

  float value_ = 1;
};

}  // namespace Engine

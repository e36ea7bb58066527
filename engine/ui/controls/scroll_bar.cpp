#include "engine/ui/controls/scroll_bar.h"

namespace Engine {

void ScrollBar::Describe(Fields<ScrollBar>& fields) { fields.Inherit<Slider>().Add("barSize", &ScrollBar::barSize_); }

void ScrollBar::setBarSize(float size) {
  barSize_ = Clamp01(size);
  Show();
}

void ScrollBar::Show() { ShowSpan(handleStart(), handleStart() + barSize_); }

// A finger that lands beside the handle brings the handle's middle under it.
void ScrollBar::Follow(float fraction, bool hasJustLanded) {
  if (hasJustLanded) {
    grip_ = fraction - handleStart();
    if (grip_ < 0 || grip_ > barSize_) grip_ = barSize_ / 2;
  }
  if (barSize_ < 1) setValue((fraction - grip_) / (1 - barSize_));
}

}  // namespace Engine

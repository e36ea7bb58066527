#pragma once

#include "engine/ui/controls/slider.h"

namespace Engine {

// A slider whose foreground is a handle that covers `barSize` of its length.
class ScrollBar : public Slider {
 public:
  ScrollBar() { setValue(0); }

  static void Describe(Fields<ScrollBar>& fields);

  float barSize() const { return barSize_; }
  // Clamped to 0..1.
  void setBarSize(float size);

 protected:
  void Show() override;
  void Follow(float fraction, bool hasJustLanded) override;

 private:
  float handleStart() const { return value() * (1 - barSize_); }

  float barSize_ = 1;
  float grip_ = 0;  // from the handle's start to the finger
};

}  // namespace Engine

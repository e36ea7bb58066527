#pragma once

#include "engine/ui/scrolling/scroll_view.h"
#include "engine/ui/scrolling/wrap_layout.h"

namespace Orvane {

// The wrap-around layout of a ScrollViewListBase.
class UIWrapLayoutExtend : public Engine::WrapLayout {
 public:
  // True until it has laid out its children for the first time.
  bool firstTime() const { return firstTime_; }

  void WrapContent() override {
    WrapLayout::WrapContent();
    if (scrollView_) scrollView_->restrictWithinPanel = true;
  }
};

}  // namespace Orvane

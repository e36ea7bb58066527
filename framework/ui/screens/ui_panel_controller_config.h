#pragma once

#include "engine/core/fields.h"

namespace Orvane {

enum class PanelBackdropType { None, Transparent, Gray, Black };

// How one screen behaves on the stack.
struct UIPanelControllerConfig {
  static void Describe(Engine::Fields<UIPanelControllerConfig>& fields) {
    using Config = UIPanelControllerConfig;
    fields.Add("isWholePopup", &Config::isWholePopup)
        .Add("hidePreviousPanels", &Config::hidePreviousPanels)
        .Add("alwaysShow", &Config::alwaysShow)
        .Add("backdropType", &Config::backdropType)
        .Add("manuallyStart", &Config::manuallyStart)
        .Add("deactivateOnStart", &Config::deactivateOnStart);
  }

  bool isWholePopup = false;
  bool hidePreviousPanels = false;  // while it is the top, the screens beneath are deactivated
  bool alwaysShow = false;          // no screen above deactivates it
  PanelBackdropType backdropType = PanelBackdropType::None;
  bool manuallyStart = false;      // it calls Open itself
  bool deactivateOnStart = false;  // nothing of it shows until its opening begins
};

}  // namespace Orvane

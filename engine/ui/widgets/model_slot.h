#pragma once

#include "engine/ui/widgets/widget.h"

namespace Engine {

// Draws the 3D renderers beneath its object at the widget's own place in the order of the interface: over what lies
// behind it and under what lies in front. They take the layer of its root, and are clipped and hidden with it.
class ModelSlot : public Widget {
 private:
  friend class PanelBatches;

  void PlaceModels(int queue, bool isShown);
};

}  // namespace Engine

/*
 * Adds the toolkit's components, from roots and panels to widgets, controls, scrolling and
 * animators, and its font asset to the catalogue, in a single function.
 */
#include "engine/ui/registration.h"

#include "engine/scene/catalogue.h"
#include "engine/ui/animators/property_animators.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/grid.h"
#include "engine/ui/layout/ui_root.h"
#include "engine/ui/scrolling/center_on_child.h"
#include "engine/ui/scrolling/wrap_layout.h"
#include "engine/ui/text/label_group.h"
#include "engine/ui/widgets/atlas_animation.h"
#include "engine/ui/widgets/model_slot.h"
#include "engine/ui/widgets/texture_image.h"

namespace Engine {

// The lists are written out by hand, grouped by kind: a new toolkit class has to be named here to
// be registered with the others, and its header included above.
void RegisterToolkitClasses() {
  Catalogue::AddComponents<UiRoot, Panel, Grid>();
  Catalogue::AddComponents<Widget, Image, TextureImage, Label, LabelGroup, ModelSlot, AtlasAnimation>();
  Catalogue::AddComponents<Button, Toggle, ProgressBar, Slider, ScrollBar, InputField>();
  Catalogue::AddComponents<ScrollView, ScrollDragArea, WrapLayout, CenterOnChild>();
  Catalogue::AddComponents<AlphaAnimator, ColorAnimator, PositionAnimator, RotationAnimator, ScaleAnimator>();
  Catalogue::AddAssets<Font>();
}

}  // namespace Engine

/*
 * Enters the framework's UI classes in the engine's Catalogue, by way of one public function that
 * calls three private helpers and then adds the remaining groups itself. Classes are named purely
 * as template arguments, so each must be a complete type here, which is what the long include list
 * provides. Tables of settings go through AddConfigs, and classes that sit on scene objects
 * through AddComponents. The calls pass nothing to one another; the Catalogue is all they share.
 */
#include "framework/ui/registration.h"

#include "engine/scene/catalogue.h"
#include "framework/ui/animation/animation_end_listener.h"
#include "framework/ui/animation/animation_random_play.h"
#include "framework/ui/animation/animation_sequence.h"
#include "framework/ui/animation/animator_end_listener.h"
#include "framework/ui/animators/tween_axis_position.h"
#include "framework/ui/animators/tween_bar.h"
#include "framework/ui/animators/tween_label_counter.h"
#include "framework/ui/animators/tween_sequence.h"
#include "framework/ui/animators/ui_tween_random_play.h"
#include "framework/ui/bind/bind_label.h"
#include "framework/ui/bind/bind_progress_bar.h"
#include "framework/ui/bind/bind_sprite.h"
#include "framework/ui/bind/bind_switches.h"
#include "framework/ui/frames/atlas_frame_animation2.h"
#include "framework/ui/frames/atlas_frame_animation_ex.h"
#include "framework/ui/frames/sprite_animation_random_play.h"
#include "framework/ui/frames/sprite_object.h"
#include "framework/ui/frames/sprite_outline_detail.h"
#include "framework/ui/input/back_button_controller.h"
#include "framework/ui/input/fall_through_catcher.h"
#include "framework/ui/layout/camera_viewport.h"
#include "framework/ui/layout/ui_layout_reposition.h"
#include "framework/ui/layout/ui_span.h"
#include "framework/ui/layout/viewport_config.h"
#include "framework/ui/list/scroll_view_list_base.h"
#include "framework/ui/list/ui_scroll_list_sfx.h"
#include "framework/ui/material/material_cache_manager.h"
#include "framework/ui/scenes/loading_controller.h"
#include "framework/ui/screens/panel_backdrop_templates.h"
#include "framework/ui/screens/panel_templates.h"
#include "framework/ui/screens/render_queue_modifier.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/screenshot/screen_shot_maker.h"
#include "framework/ui/sound/sound_play_single.h"
#include "framework/ui/sound/sound_play_ui.h"
#include "framework/ui/sound/sound_volume_changer.h"
#include "framework/ui/text/language_selector.h"
#include "framework/ui/text/language_settings.h"
#include "framework/ui/text/localization2.h"
#include "framework/ui/text/ui_stylized_label.h"
#include "framework/ui/text/ui_text_localizer.h"
#include "framework/ui/toasts/fading_toast.h"
#include "framework/ui/vibration/shake_detector.h"
#include "framework/ui/waypoints/delay_waypoint.h"
#include "framework/ui/waypoints/path_renderers.h"
#include "framework/ui/waypoints/random_waypoint.h"
#include "framework/ui/waypoints/rigidbody_2d_mover.h"
#include "framework/ui/widgets/ui_click_toggle_target.h"
#include "framework/ui/widgets/ui_follow.h"
#include "framework/ui/widgets/ui_round_sprite.h"
#include "framework/ui/widgets/ui_state_button.h"
#include "framework/ui/widgets/ui_state_object_button.h"
#include "framework/ui/widgets/ui_switched_components.h"

namespace Orvane {
namespace {

using Engine::Catalogue;

// The scene and screen tables go in as configs, and the classes that work on screens as
// components. An include adds nothing to these lists by itself: a new class has to be named in one
// of them as well.
void RegisterScreens() {
  Catalogue::AddConfigs<SceneInfos, PanelTemplates, PanelBackdropTemplates, ViewportConfig>();
  Catalogue::AddComponents<UINavigationController, UIPanelController, RenderQueueModifier>();
  // The base curtain is listed beside the animated one because it works on its own: it has no
  // animation and runs its callback at once.
  Catalogue::AddComponents<LoadingControllerBase, LoadingController, ToastMessage, FadingToast>();
  Catalogue::AddComponents<BackButtonController, FallThroughCatcher, UISpan, CameraViewport, UILayoutReposition>();
}

// Text, buttons, bindings and lists. The two language configs are added here, next to the
// components for text, and not with the tables of the screens.
void RegisterWidgets() {
  Catalogue::AddConfigs<Localization2, LanguageSettings>();
  Catalogue::AddComponents<UITextLocalizer, LanguageSelector, UIStylizedLabel>();
  Catalogue::AddComponents<UIStateButton, UIStateObjectButton, UIClickToggleTarget, UISwitchedComponents,
                           UIFollowPosition, UIFollowTransform, UIRoundSprite>();
  Catalogue::AddComponents<BindObjectToggle, BindButton, BindToggle, BindUISpan, BindLabel, BindProgressBar,
                           BindSprite>();
  // The list and item bases are entered under their own names, as is the wrap layout, whose class
  // is written wholly in its header.
  Catalogue::AddComponents<ScrollViewListBase, ScrollViewItemBase, UIWrapLayoutExtend, UIScrollListSFX>();
}

// Tweens first, then sprite and atlas frame animations. The X and Y position tweens are separate
// classes, so each needs its own entry.
void RegisterAnimators() {
  Catalogue::AddComponents<TweenLabelCounter, TweenAxisPositionX, TweenAxisPositionY, TweenProgressBar, TweenSlider,
                           TweenSequence, UITweenRandomPlay>();
  Catalogue::AddComponents<SpriteAnimation, SpriteAnimationRandomPlay, SpriteObject, SpriteOutlineDetail,
                           AtlasFrameAnimationEx, AtlasFrameAnimation2>();
}

}  // namespace

// The one way into the helpers above, which have internal linkage. The short name Catalogue works
// here too, as the names of an unnamed namespace are visible in the namespace around it.
void RegisterUiClasses() {
  RegisterScreens();
  RegisterWidgets();
  RegisterAnimators();
  Catalogue::AddComponents<AnimationEndListener, AnimationRandomPlay, AnimationSequence, AnimatorEndListener>();
  // These classes live in a nested namespace, so they are written with its name.
  Catalogue::AddComponents<Waypoints::Path, Waypoints::DelayWaypoint, Waypoints::RandomWaypoint,
                           Waypoints::PathRenderer, Waypoints::RandomWaypointRenderer, Waypoints::WaypointsMover,
                           Waypoints::Rigidbody2DMover>();
  // MaterialCacheManager is a singleton, yet it belongs with the components: it derives from
  // SingletonMB, while tables such as SceneInfos derive from SingletonSO and go through
  // AddConfigs.
  Catalogue::AddComponents<MaterialCacheManager, ScreenShotMaker>();
  Catalogue::AddComponents<SoundPlaySingle, SoundPlayUI, SoundVolumeChanger, ShakeDetector>();
}

}  // namespace Orvane

/*
 * Carries a screen from waking through opening and covering to closing. Wake gathers the active
 * children and their animators, OnPanelPushed places the screen and raises the navigator's
 * blocker, and Open leads at the end of a frame to DoOpen and then FinishOpening, which lifts the
 * blocker. Close cancels what is left of the opening and ends in FinishClosing, which asks the
 * navigator to pop the screen. The flags isOpenning_ and isClosing_ let each way run once.
 */
#include "framework/ui/screens/ui_panel_controller.h"

#include "engine/core/log.h"
#include "engine/ui/animators/value_animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/pointer_events.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/panel.h"
#include "framework/ui/screens/panel_backdrop_templates.h"
#include "framework/ui/screens/render_queue_modifier.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/widgets/widget_util.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr Margins kBackdropOverhang{-10, -10, -10, -10};

void SetLocalZ(Transform& transform, float z) { transform.setLocalPosition({Vector2(transform.localPosition()), z}); }

}  // namespace

void UIPanelController::Describe(Fields<UIPanelController>& fields) {
  fields.Add("uiPanel", &UIPanelController::uiPanel)
      .Add("config", &UIPanelController::config)
      .Add("renderQueueModifiers", &UIPanelController::renderQueueModifiers)
      .Add("autoHideTargets", &UIPanelController::autoHideTargets)
      .Add("onStart", &UIPanelController::onStart)
      .Method("GoBack", &UIPanelController::GoBack);
}

void UIPanelController::Wake() {
  // A static root has been through this already in OnPanelPushed when the engine wakes it, and
  // must not gather its children twice.
  if (std::exchange(isPrepared_, true)) return;
  if (!uiPanel) uiPanel = GetComponent<Panel>();
  Prepare();
  OnAwake();
}

void UIPanelController::Prepare() {
  for (const Ref<Transform>& child : transform().children()) {
    // Children that start inactive are left out, or Reveal would switch them on.
    if (!child->sceneObject().activeSelf()) continue;
    visiableChildren_.push_back(child->sceneObject());
    if (const Ref<ValueAnimator> animator = child->GetComponent<ValueAnimator>()) uiAnimators_.push_back(animator);
  }
  if (config.deactivateOnStart) Conceal();
}

void UIPanelController::Conceal() {
  WidgetUtil::SetAllActive(visiableChildren_, false);
  const auto areas = WidgetUtil::GetWidgetRects(sceneObject());
  if (!areas) return;
  for (const Ref<Area>& area : *areas) {
    // Remembered before it is zeroed: an area at 0.5 is put back to 0.5 by Reveal, not to 1.
    uiAreas_.push_back({area, area->alpha()});
    area->setAlpha(0);
  }
}

void UIPanelController::Reveal() {
  for (const auto& [area, alpha] : uiAreas_) {
    if (area) area->setAlpha(alpha);
  }
  WidgetUtil::SetAllActive(visiableChildren_, true);
}

void UIPanelController::OnPanelPushed(std::string type, UINavigationController& navigator, int depth, float panelZ,
                                      std::optional<PanelBackdropType> backdropType) {
  Guard([this] { Wake(); });  // a static root is pushed by an ancestor, which wakes first
  panelType = std::move(type);
  navigationController = navigator;
  panelDepth_ = depth;
  panelZ_ = panelZ;
  uiPanel->setDepth(depth);
  SetLocalZ(uiPanel->transform(), panelZ);
  CreateBackdrop(backdropType.value_or(config.backdropType));
  navigator.ToggleBlockerPanel(true);
}

void UIPanelController::CreateBackdrop(PanelBackdropType type) {
  if (type == PanelBackdropType::None) return;
  const Ref<SceneObject> original = PanelBackdropTemplates::instance()[type];
  if (!original) return;

  // Added after Prepare has run, so the backdrop is not among the children hidden until the
  // opening, and its animator is not waited for.
  const SceneObject& backdrop = AddUiChild(sceneObject(), *original);
  backdropWidget = backdrop.GetComponent<Widget>();
  backdropTouch = backdrop.GetComponent<Button>();
  if (backdropWidget) {
    backdropWidget->SetAnchor(Anchor::Fill, kBackdropOverhang);
    backdropWidget->setDepth(BACKDROP_DEPTH_2D);
  }
  // With scales of 1, a screen at z -1200 has its backdrop at -1100, still in front of the screen
  // beneath at -600.
  SetLocalZ(backdrop.transform(), BACKDROP_DEPTH_3D);
  RetargetRenderQueues();
}

void UIPanelController::RetargetRenderQueues() {
  for (size_t i = 0; i < renderQueueModifiers.size(); ++i) {
    if (renderQueueModifiers[i]) {
      renderQueueModifiers[i]->SetTarget(backdropWidget);
    } else {
      Log::Warning("renderQueueModifiers[{0}] is NULL", i);
    }
  }
}

void UIPanelController::CatchFallThroughTouchEvent(Callback<> callback, bool onClick) {
  // The backdrop is made after OnAwake, so a call from there has no effect.
  if (!backdropTouch) return;
  if (onClick) {
    backdropTouch->onClick.Set(this, callback);
    return;
  }
  PointerEvents::Of(backdropTouch->sceneObject()).onPress.Set(this, [callback](bool isPressed) {
    if (isPressed) callback();
  });
}

void UIPanelController::Start() {
  if (!config.manuallyStart) Open();
}

void UIPanelController::Open() {
  if (isClosing_ || std::exchange(isOpenning_, true)) return;
  openningTask_ = StartAfterDelay([this] { DoOpen(); }, 1);
}

void UIPanelController::DoOpen() {
  if (config.deactivateOnStart) Reveal();
  Guard([this] { OnBeforeOpenning(); });  // whatever it does, the blocker must come off
  // The hook may have closed the screen. The navigator's Discard then lifts the blocker, because
  // hasOpened_ is still false.
  if (isClosing_) return;
  PlayAnimators(true);
  if (!CanAnimate(true)) return FinishOpening();
  WaitForFirstAnimator(&UIPanelController::FinishOpening);
}

void UIPanelController::FinishOpening() {
  hasOpened_ = true;
  // Off before the hooks: a screen pushed from OnStart raises it again for its own opening, and
  // lifting it later would undo that.
  if (navigationController) navigationController->ToggleBlockerPanel(false);
  Guard([this] { OnStart(); });
  onStart.Fire();
}

void UIPanelController::Close(bool closeImmediate) {
  willDispose_ = true;
  if (std::exchange(isClosing_, true)) return;
  openningTask_.Stop();
  // Otherwise the end of the reverse run would also call FinishOpening, which may still be waiting
  // on this animator.
  if (!uiAnimators_.empty() && uiAnimators_.front()) uiAnimators_.front()->onFinished.Remove(animationEnd_);
  if (uiPanel) uiPanel->setDeaf(true);
  Guard([this] { OnBeforeClosing(); });
  if (closeImmediate || !CanAnimate(false)) return FinishClosing();
  PlayAnimators(false);
  WaitForFirstAnimator(&UIPanelController::FinishClosing);
}

void UIPanelController::FinishClosing() {
  Guard([this] { OnClose(); });
  visiableChildren_.clear();
  uiAnimators_.clear();
  uiAreas_.clear();
  backdropWidget = nullptr;
  backdropTouch = nullptr;
  // PopPanel puts off the destruction to the end of the frame, so the lines after it may still use
  // this object; listeners of onClose find the screen already off the stack.
  if (navigationController) navigationController->PopPanel(this);
  onClose.Fire(closeResult);
  OnAfterClosing();
}

void UIPanelController::OnAfterClosing() {
  onStart.Clear();
  onClose.Clear();
}

// An animator on a hidden object would never finish, and the screen would wait for it for good. A screen that is
// covered while it opens goes on once it is shown again; one that closes is never shown again.
bool UIPanelController::CanAnimate(bool whileCovered) const {
  if (uiAnimators_.empty() || !uiAnimators_.front()) return false;
  const SceneObject& object = uiAnimators_.front()->sceneObject();
  return whileCovered ? object.activeSelf() : object.activeInHierarchy();
}

void UIPanelController::PlayAnimators(bool forward) {
  for (const Ref<ValueAnimator>& animator : uiAnimators_) {
    if (!animator) continue;
    // The reverse run is not reset, so a screen closed halfway through its opening goes back from
    // where it is.
    if (forward) {
      animator->ResetToBeginning();
      animator->setFactor(0);
    }
    animator->Play(forward);
  }
}

void UIPanelController::WaitForFirstAnimator(void (UIPanelController::*finish)()) {
  // CanAnimate must have been true, since the first animator is used untested. If it runs 0.2
  // seconds and the second 0.5, the screen is done after 0.2.
  animationEnd_ = uiAnimators_.front()->onFinished.AddOnce(this, std::bind_front(finish, this));
}

void UIPanelController::OnDestroy() {
  willDispose_ = true;
  openningTask_.Stop();
}

void UIPanelController::ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig) {
  const SceneObject& object = sceneObject();
  if (&topPanelConfig == &config) {
    BeforeShow(object.activeSelf());
    Show();
    AfterShow(object.activeSelf());
  } else if (!isClosing_) {  // hiding it would freeze the animation that ends it
    BeforeHide(object.activeSelf());
    if (topPanelConfig.hidePreviousPanels) Hide();
    AfterHide(object.activeSelf());
  }
}

void UIPanelController::Show() {
  const bool wasHidden = !sceneObject().activeSelf();
  sceneObject().SetActive(true);
  OnShow(wasHidden);
}

void UIPanelController::Hide() {
  if (config.alwaysShow) return;
  const bool wasShown = sceneObject().activeSelf();
  sceneObject().SetActive(false);
  OnHide(wasShown);
}

void UIPanelController::BeforeShow(bool) { WidgetUtil::SetAllActive(std::exchange(disabledTargets_, {}), true); }

void UIPanelController::BeforeHide(bool) {
  // A filled list means the screen is covered already. Targets that were off on their own are not
  // listed, so BeforeShow does not switch them on.
  if (!disabledTargets_.empty()) return;
  for (const Ref<SceneObject>& target : autoHideTargets) {
    if (target && target->activeSelf()) disabledTargets_.push_back(target);
  }
  WidgetUtil::SetAllActive(disabledTargets_, false);
}

Task UIPanelController::StartAfterDelay(std::function<void()> handle, int frame) {
  return Task(this, DoAfterDelay(std::move(handle), frame));
}

// handle is taken by value, since the coroutine outlives the call that started it and must own
// what it runs later.
Routine UIPanelController::DoAfterDelay(std::function<void()> handle, int frame) {
  for (; frame > 0; --frame) co_yield WaitForEndOfFrame();
  handle();
}

}  // namespace Orvane

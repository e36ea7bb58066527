#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/callback_list.h"
#include "framework/foundation/tasks/task.h"
#include "framework/ui/input/back_button_target.h"
#include "framework/ui/screens/ui_panel_controller_config.h"

namespace Engine {
class Area;
class Button;
class Panel;
class ValueAnimator;
class Widget;
}  // namespace Engine

namespace Orvane {

class RenderQueueModifier;
class UINavigationController;

// The base of every screen. A screen opens and closes at most once, each time by playing the value animators of its
// direct children, and is done when the first of them is:
//
//   wake      Prepare, OnAwake
//   pushed    OnShow, the backdrop, blocker on, OnBecameTopPanel
//   opening   OnBeforeOpenning, animators forward, blocker off, OnStart, onStart
//   closing   OnBeforeClosing, animators in reverse, OnClose, off the stack, onClose, OnAfterClosing
//
// One that is closed before it has opened skips what is left of its opening.
class UIPanelController : public Engine::Behaviour, public IBackButtonTarget {
 public:
  static constexpr int BACKDROP_DEPTH_2D = -1;
  static constexpr int BACKDROP_DEPTH_3D = 100;

  static void Describe(Engine::Fields<UIPanelController>& fields);

  // Empty until it is pushed.
  const std::string& GetPanelType() const { return panelType; }
  const UIPanelControllerConfig& GetConfig() const { return config; }
  virtual std::string GetPanelDescription() const { return {}; }
  int panelDepth() const { return panelDepth_; }
  float panelZ() const { return panelZ_; }
  bool hasOpened() const { return hasOpened_; }
  // It has begun to close, or has been destroyed.
  bool willDispose() const { return willDispose_; }

  bool CanGoBack() override { return true; }
  void GoBack() override { Close(false); }

  void Show();
  void Hide();

  // For the navigator.
  void OnPanelPushed(std::string type, UINavigationController& navigator, int depth, float panelZ,
                     std::optional<PanelBackdropType> backdropType);
  void ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig);
  virtual void OnBecameTopPanel() {}

  Engine::CallbackList onStart;
  // Its argument is `closeResult`, which only some screens have a use for.
  Engine::Signal<bool> onClose;

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual void Prepare();
  virtual void OnAwake() {}
  virtual void OnBeforeOpenning() {}
  virtual void OnStart() {}
  virtual void OnBeforeClosing() {}
  virtual void OnClose() {}
  virtual void OnAfterClosing();

  // Whenever the top of the stack changes: the first three for the top, the others for the screens beneath it.
  virtual void BeforeShow(bool visible);
  virtual void OnShow(bool /*stateChanged*/) {}
  virtual void AfterShow(bool /*visible*/) {}
  virtual void BeforeHide(bool visible);
  virtual void OnHide(bool /*stateChanged*/) {}
  virtual void AfterHide(bool /*visible*/) {}

  // The opening begins at the end of the frame.
  void Open();
  // From now on nothing in the screen takes input.
  void Close(bool closeImmediate);

  // Calls `handle` after that many ends of a frame, even if the screen is hidden by then.
  Task StartAfterDelay(std::function<void()> handle, int frame);
  static Engine::Routine DoAfterDelay(std::function<void()> handle, int frame);

  // Has a click on the backdrop, or else a press going down on it, run `callback` in place of an earlier one.
  void CatchFallThroughTouchEvent(Engine::Callback<> callback, bool onClick);

  Engine::Ref<Engine::Panel> uiPanel;  // the one on the screen's own object unless data names another
  UIPanelControllerConfig config;
  std::vector<Engine::Ref<RenderQueueModifier>> renderQueueModifiers;  // they follow the backdrop
  std::vector<Engine::Ref<Engine::SceneObject>> autoHideTargets;       // hidden while another screen is on top

  std::string panelType;
  Engine::Ref<UINavigationController> navigationController;
  Engine::Ref<Engine::Widget> backdropWidget;
  Engine::Ref<Engine::Button> backdropTouch;
  bool closeResult = false;

 private:
  struct HiddenArea {
    Engine::Ref<Engine::Area> area;
    float alpha;
  };

  void Wake() final;
  void Conceal();
  void Reveal();
  void CreateBackdrop(PanelBackdropType type);
  void RetargetRenderQueues();
  void DoOpen();
  void FinishOpening();
  void FinishClosing();
  void PlayAnimators(bool forward);
  void WaitForFirstAnimator(void (UIPanelController::*finish)());
  bool CanAnimate(bool whileCovered) const;

  std::vector<Engine::Ref<Engine::SceneObject>> visiableChildren_;
  std::vector<Engine::Ref<Engine::ValueAnimator>> uiAnimators_;
  std::vector<HiddenArea> uiAreas_;
  std::vector<Engine::Ref<Engine::SceneObject>> disabledTargets_;
  Task openningTask_;
  Engine::Connection animationEnd_ = Engine::Connection::None;  // on the first animator
  int panelDepth_ = 0;
  float panelZ_ = 0;
  bool isPrepared_ = false;
  bool isOpenning_ = false;
  bool hasOpened_ = false;
  bool isClosing_ = false;
  bool willDispose_ = false;
};

}  // namespace Orvane

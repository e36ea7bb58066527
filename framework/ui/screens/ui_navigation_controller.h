#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/collections/circular_buffer.h"
#include "framework/ui/scenes/loading_controller_base.h"
#include "framework/ui/scenes/scene_infos.h"
#include "framework/ui/screens/ui_panel_controller.h"

namespace Engine {
class UiRoot;
}

namespace Orvane {

class ToastLayer;

// A scene's stack of screens, with its curtain, input blocker and toasts; and the way to other scenes. It sits on the
// interface's root and ends with its scene. What is static here lasts for the process.
class UINavigationController : public Engine::Behaviour {
 public:
  using Screen = Engine::Ref<UIPanelController>;
  using History = CircularBuffer<std::string>;

  static constexpr int STATIC_PANEL_DEPTH_2D = 50;
  static constexpr int DYNAMIC_PANEL_DEPTH_2D = 150;
  static constexpr int STEP_PANEL_DEPTH_2D = 5;
  static constexpr int STEP_PANEL_DEPTH_3D = -600;

  static void Describe(Engine::Fields<UINavigationController>& fields);

  // The one that woke last.
  static Engine::Ref<UINavigationController> instance();

  Engine::Ref<Engine::UiRoot> uiRoot() const { return uiRoot_; }
  // Bottom first.
  const std::vector<Screen>& panels() const { return panels_; }
  Screen rootPanel() const { return rootPanel_; }
  Screen topPanel() const { return panels_.empty() ? nullptr : panels_.back(); }
  const std::string& topPanelType() const { return topPanelType_; }
  // Any screen but a static root.
  bool hasOpenedPanel() const;
  // A screen went in this frame. The back key of the same frame was meant for it, and must not act again.
  bool hasClosedPanelThisFrame() const;
  // The top-most screen of that type, or with `reverse` the bottom-most.
  Screen GetPanel(std::string_view type, bool reverse = false) const;
  // Never true in a scene that has a curtain.
  bool IsTopPanel(Screen panel) const { return !hasLoadingPanel() && panel && panel == topPanel(); }

  // The screen has woken when this returns, and opens later. An unknown type is logged, and gives an empty Ref.
  Screen PushPanel(std::string_view type, std::optional<PanelBackdropType> backdropType = std::nullopt);

  // These answer what they took off, top first. It is destroyed at the end of the frame, without closing.
  Screen PopPanel();
  Screen PopPanel(Screen panel);
  // Stops at the root when no screen has that type.
  std::vector<Screen> PopToPanel(std::string_view type);
  std::vector<Screen> PopToRootPanel();

  // Pops the top screen; without one, goes to the scene's `backScene` or quits.
  void GoBack();

  // The row of the scene table that was last changed to; null before the first change.
  static const SceneInfo* scene();

  // `panelType` is pushed once the new scene's static root has opened. The engine loads every scene between two
  // frames, whatever `async` says.
  void ChangeScene(std::string_view type, std::string_view panelType, bool async);
  void ChangeScene(std::string_view type, bool async);
  void ChangeSceneToTitle(bool async);

  // For the new scene's root: when it wakes, and when it is ready to be seen. `callback` runs once the curtain is gone.
  void OnChangeScene();
  void OnInitializedScene(Engine::Callback<> callback);

  // Without a curtain `callback` runs at once.
  void OpenLoadingPanel(LoadingState state, Engine::Callback<> callback);
  void ToggleLoadingPanel(bool isOn);
  Engine::Ref<LoadingControllerBase> GetLoadingPanel() const { return loadingPanel_; }
  bool hasLoadingPanel() const { return static_cast<bool>(loadingPanel_); }

  // One switch, not a count.
  void ToggleBlockerPanel(bool isOn);
  Engine::Ref<Engine::SceneObject> GetBlockerPanel() const;
  bool hasBlockerPanel() const { return static_cast<bool>(blockerPanel_); }
  bool isOpenedBlocker() const { return isOpenedBlocker_; }

  // The blocker or the curtain is up.
  bool isBlocked() const;

  // The template's top object carries a ToastMessage.
  void ShowToastMessage(std::string_view message, const Engine::SceneObject& template_);
  void ShowToastMessage(std::string_view message, std::string_view templatePath);
  void ClearToastMessages();

  static const History& GetNavigationHistory();
  static const History& GetSceneHistory();
  static const History& GetPanelHistory();
  static int GetNavigationHistoryCount() { return GetNavigationHistory().Count(); }
  static int GetSceneHistoryCount() { return GetSceneHistory().Count(); }
  static int GetPanelHistoryCount() { return GetPanelHistory().Count(); }
  static std::string GetNavigationHistoryLog() { return GetNavigationHistory().ToString(); }
  static std::string GetSceneHistoryLog() { return GetSceneHistory().ToString(); }
  static std::string GetPanelHistoryLog() { return GetPanelHistory().ToString(); }

  // Just before the engine is asked for the next scene.
  Engine::Signal<> onBeforeChangeScene;

 private:
  void Wake() override;
  void Update() override;
  void SetStaticRootPanel();
  void AssertRootPanel() const;
  void AutoPushOnceOpened();
  void CreateToastLayer();

  void Stack(UIPanelController& panel, std::string type, int depth, std::optional<PanelBackdropType> backdropType);
  void Discard(Screen panel);
  std::vector<Screen> PopWhile(Engine::FunctionRef<bool()> goesOn);
  void RefreshTop();
  void ApplyTopPanelConfigToPanels(const UIPanelControllerConfig& config);

  bool usesCurtain() const { return scene() && scene()->useLoading && hasLoadingPanel(); }
  void LoadScene();

  bool isDynamicRoot_ = false;  // the root screen is pushed from the table, and not part of the scene
  std::string rootPanelType_;
  Engine::Ref<LoadingControllerBase> loadingPanel_;
  Engine::Ref<Engine::Panel> blockerPanel_;

  Engine::Ref<Engine::UiRoot> uiRoot_;
  Screen rootPanel_;
  std::vector<Screen> panels_;  // bottom first
  std::string topPanelType_;
  bool isOpenedBlocker_ = false;
  bool isLoadPending_ = false;  // from a change of scene until the next scene is asked for
  int64_t closedPanelAt_ = -1;  // the frame
  Engine::Ref<ToastLayer> toasts_;
};

}  // namespace Orvane

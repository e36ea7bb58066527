/*
 * Keeps a scene's screens on a stack and moves the game from scene to scene behind an optional
 * curtain. A push makes a screen from its template, tells the screens beneath about its config and
 * hands it to Stack, which places it in front of the top; pops run through Discard, and RefreshTop
 * settles a new top. ChangeScene stores the destination's row and raises a pending flag, which
 * LoadScene takes down. The row and the name of a screen to push after loading are kept outside
 * the controller, where the next scene's controller finds them.
 */
#include "framework/ui/screens/ui_navigation_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/ui_root.h"
#include "framework/foundation/scene/template_util.h"
#include "framework/services/social/social_control.h"
#include "framework/ui/screens/panel_templates.h"
#include "framework/ui/toasts/toast_layer.h"

namespace Orvane {

using namespace Engine;
using Screen = UINavigationController::Screen;
using History = UINavigationController::History;

namespace {

constexpr int kDepthOfAbsentCover = 1000;
constexpr int kToastsBehindCovers = 10;

Ref<UINavigationController> lastAwake;
std::optional<SceneInfo> currSceneInfo;
std::string autoPushPanel = PanelTemplates::UNKNOWN;
History navigationHistory(40), sceneHistory(10), panelHistory(20);

// A screen "Shop" that appears goes into the mixed history as "PNL:+Shop" and into the panels' own
// as "+Shop"; when it goes, the sign is a minus.
void RecordPanel(bool appears, std::string_view name) {
  const std::string entry = Format("{0}{1}", appears ? '+' : '-', name);
  navigationHistory.Add("PNL:" + entry);
  panelHistory.Add(entry);
}

void RecordScene(const std::string& name) {
  navigationHistory.Add("SCN:" + name);
  sceneHistory.Add(name);
}

// Logs why, when there is none.
Ref<SceneObject> FindScreenTemplate(std::string_view type) {
  const PanelTemplate* entry = PanelTemplates::instance()[type];
  const Ref<SceneObject> original = entry ? entry->template_.Load() : nullptr;
  if (original && original->GetComponent<UIPanelController>()) return original;
  Log::Error("Cannot open the screen \"{0}\": config/PanelTemplates.json has no template with a screen for it.", type);
  return nullptr;
}

}  // namespace

void UINavigationController::Describe(Fields<UINavigationController>& fields) {
  fields.Add("isDynamicRoot", &UINavigationController::isDynamicRoot_)
      .Add("rootPanelType", &UINavigationController::rootPanelType_)
      .Add("loadingPanel", &UINavigationController::loadingPanel_)
      .Add("blockerPanel", &UINavigationController::blockerPanel_)
      .Method("GoBack", &UINavigationController::GoBack);
}

Ref<UINavigationController> UINavigationController::instance() { return lastAwake; }
const SceneInfo* UINavigationController::scene() { return currSceneInfo ? &*currSceneInfo : nullptr; }
const History& UINavigationController::GetNavigationHistory() { return navigationHistory; }
const History& UINavigationController::GetSceneHistory() { return sceneHistory; }
const History& UINavigationController::GetPanelHistory() { return panelHistory; }

void UINavigationController::Wake() {
  lastAwake = this;
  uiRoot_ = GetComponent<UiRoot>();
  if (isDynamicRoot_) {
    PushPanel(rootPanelType_);
  } else {
    SetStaticRootPanel();
  }
  CreateToastLayer();
}

void UINavigationController::SetStaticRootPanel() {
  rootPanel_ = GetComponentInChildren<UIPanelController>();
  AssertRootPanel();
  RecordPanel(true, '$' + rootPanel_->name());
  Stack(*rootPanel_, PanelTemplates::STATIC, STATIC_PANEL_DEPTH_2D + STEP_PANEL_DEPTH_2D, std::nullopt);
  if (autoPushPanel != PanelTemplates::UNKNOWN) AutoPushOnceOpened();
}

void UINavigationController::AssertRootPanel() const {
  if (!rootPanel_) throw std::logic_error("No root panel found.");
}

void UINavigationController::AutoPushOnceOpened() {
  ToggleLoadingPanel(true);
  // The curtain stays up until the root has opened. The name is reset as it is read, so the next
  // scene does not push the same screen again.
  rootPanel_->onStart.AddOnce(this, [this] {
    PushPanel(std::exchange(autoPushPanel, PanelTemplates::UNKNOWN));
    ToggleLoadingPanel(false);
  });
}

void UINavigationController::CreateToastLayer() {
  const auto depthOf = [](Ref<Panel> cover) { return cover ? cover->depth() : kDepthOfAbsentCover; };
  const Ref<Panel> curtain = loadingPanel_ ? loadingPanel_->GetComponent<Panel>() : nullptr;
  // With a curtain at depth 900 and no blocker this gives min(900, 1000) - 10 = 890; with neither,
  // 990.
  const int depth = std::min(depthOf(curtain), depthOf(blockerPanel_)) - kToastsBehindCovers;
  toasts_ = ToastLayer::Create(sceneObject(), depth);
}

// The stack

bool UINavigationController::hasOpenedPanel() const {
  return std::ranges::any_of(panels_, [](Screen panel) { return panel->GetPanelType() != PanelTemplates::STATIC; });
}

bool UINavigationController::hasClosedPanelThisFrame() const { return closedPanelAt_ == Time::frameCount(); }

Screen UINavigationController::GetPanel(std::string_view type, bool reverse) const {
  Screen found;
  for (const Screen& panel : panels_) {
    // Each later match replaces the one before, unless reverse keeps the first. In a stack of A,
    // B, A the plain call gives the third screen.
    if (panel->GetPanelType() == type && !(reverse && found)) found = panel;
  }
  return found;
}

Screen UINavigationController::PushPanel(std::string_view type, std::optional<PanelBackdropType> backdropType) {
  const Ref<SceneObject> original = FindScreenTemplate(type);
  if (!original) return nullptr;

  // Copied first because type may be a view of topPanelType_ itself, which the next line
  // overwrites.
  std::string pushedType(type);
  topPanelType_ = pushedType;
  const Screen panel = AddUiChild(sceneObject(), *original).GetComponent<UIPanelController>();
  if (!rootPanel_) rootPanel_ = panel;
  // The new screen is not in panels_ yet, so those that are take the covered branch. The next call
  // passes the screen its own config, which makes it show itself.
  ApplyTopPanelConfigToPanels(panel->GetConfig());
  panel->ApplyTopPanelConfig(panel->GetConfig());

  // Counted from the top screen, so that no way of popping can leave two screens at one depth.
  const int depthBeneath = std::max(DYNAMIC_PANEL_DEPTH_2D, panels_.empty() ? 0 : topPanel()->panelDepth());
  RecordPanel(true, pushedType);
  // Above a static root at 55, the first screen gets max(150, 55) + 5 = 155, and the next one 160.
  Stack(*panel, std::move(pushedType), depthBeneath + STEP_PANEL_DEPTH_2D, backdropType);
  return panel;
}

void UINavigationController::Stack(UIPanelController& panel, std::string type, int depth,
                                   std::optional<PanelBackdropType> backdropType) {
  // In front of the top screen, as the depth is: after a screen beneath the top has gone, a count would repeat a z.
  const float z = (panels_.empty() ? 0 : topPanel()->panelZ()) + STEP_PANEL_DEPTH_3D;
  // Pushed only after z is known, as topPanel() would otherwise be the screen itself, and before
  // the hooks, which can then find it on top. The first screen has z -600, the second -1200.
  panels_.push_back(panel);
  panel.OnPanelPushed(std::move(type), *this, depth, z, backdropType);
  panel.OnBecameTopPanel();
}

Screen UINavigationController::PopPanel() { return PopPanel(topPanel()); }

Screen UINavigationController::PopPanel(Screen panel) {
  AssertRootPanel();
  // An empty Ref, or a screen that is already off the stack, changes nothing.
  if (std::ranges::count(panels_, panel) == 0) return nullptr;
  const bool wasTop = panel == topPanel();
  Discard(panel);
  if (wasTop) RefreshTop();
  return panel;
}

std::vector<Screen> UINavigationController::PopToPanel(std::string_view type) {
  // From Home, Shop, Item, asking for Shop takes off Item alone; asking for a type that is not
  // there takes off Item and Shop.
  return PopWhile([&] { return panels_.size() > 1 && topPanel()->GetPanelType() != type; });
}

std::vector<Screen> UINavigationController::PopToRootPanel() {
  return PopWhile([&] { return panels_.size() > 1; });
}

std::vector<Screen> UINavigationController::PopWhile(FunctionRef<bool()> goesOn) {
  std::vector<Screen> popped;
  while (goesOn()) {
    popped.push_back(topPanel());
    Discard(topPanel());
  }
  // Once, after the loop, so that screens in between are not shown on the way down.
  RefreshTop();
  return popped;
}

void UINavigationController::Discard(Screen panel) {
  const bool wasTop = panel == topPanel();
  std::erase(panels_, panel);
  closedPanelAt_ = Time::frameCount();
  RecordPanel(false, panel->GetPanelType());
  panel->sceneObject().Destroy();

  // The end of its opening would have lifted the blocker, and now never comes.
  const bool isAnotherOpening = !panels_.empty() && !topPanel()->hasOpened() && !topPanel()->willDispose();
  // If a second screen is popped while the first beneath it is still opening, the blocker stays
  // on, and the first lifts it when it has opened.
  if (wasTop && !panel->hasOpened() && !isAnotherOpening) ToggleBlockerPanel(false);
}

void UINavigationController::RefreshTop() {
  const Screen top = topPanel();
  if (!top) return;
  topPanelType_ = top->GetPanelType();
  ApplyTopPanelConfigToPanels(top->GetConfig());
  top->OnBecameTopPanel();
}

// The config must be passed on by reference: each screen compares its address with that of its own
// config to learn whether it is the top.
void UINavigationController::ApplyTopPanelConfigToPanels(const UIPanelControllerConfig& config) {
  // A copy, since a screen's hooks may push and pop.
  for (const Screen& panel : std::vector(panels_.rbegin(), panels_.rend())) panel->ApplyTopPanelConfig(config);
}

bool UINavigationController::isBlocked() const {
  return isOpenedBlocker_ ||
         (loadingPanel_ && loadingPanel_->sceneObject().activeSelf() && loadingPanel_->state() != LoadingState::Closed);
}

void UINavigationController::GoBack() {
  if (isOpenedBlocker_ || hasClosedPanelThisFrame()) return;
  if (hasOpenedPanel()) {
    // A screen that refuses keeps the key to itself: no scene change and no quitting follow.
    if (topPanel()->CanGoBack()) PopPanel();
  } else if (scene() && scene()->canGoBack) {
    ChangeScene(scene()->backScene, false);
  } else {
    Application::Quit();
  }
}

// Scenes

void UINavigationController::ChangeScene(std::string_view type, std::string_view panelType, bool /*async*/) {
  SocialControl::instance().ClearLoginHandle();
  ClearToastMessages();
  autoPushPanel = panelType;
  const SceneInfo* next = SceneInfos::instance()[type];
  if (!next) return;

  // When it comes from GoBack, type may be a view into the row replaced here, so it is looked up
  // before and not read after.
  currSceneInfo = *next;
  if (uiRoot_) uiRoot_->setDeaf(true);  // a second finger must not ask for another scene
  // Raised before the curtain or LoadScene is started, because LoadScene does nothing while it is
  // down.
  isLoadPending_ = true;
  // usesCurtain reads the row just stored, so the destination's useLoading decides, not that of
  // the scene being left.
  if (usesCurtain()) {
    OpenLoadingPanel(LoadingState::Opening, {this, &UINavigationController::LoadScene});
  } else {
    LoadScene();
  }
  RecordScene(next->name);
}

void UINavigationController::ChangeScene(std::string_view type, bool async) {
  ChangeScene(type, PanelTemplates::UNKNOWN, async);
}

void UINavigationController::ChangeSceneToTitle(bool async) {
  ChangeScene(SceneInfos::instance().titleSceneType, async);
}

void UINavigationController::LoadScene() {
  // Both Update and the curtain's callback can get here; the first takes the flag down, and the
  // other returns.
  if (!std::exchange(isLoadPending_, false)) return;
  onBeforeChangeScene.Fire();
  Scene::Load(scene()->sceneName);
}

// The interface is deaf until the next scene comes, so a change must not wait for a curtain that will never call back:
// one that was started again, turned back or switched off on the way.
void UINavigationController::Update() {
  const bool isCurtainOpening = loadingPanel_ && loadingPanel_->sceneObject().activeInHierarchy() &&
                                loadingPanel_->state() == LoadingState::Opening;
  if (isLoadPending_ && !isCurtainOpening) LoadScene();
}

void UINavigationController::OnChangeScene() {
  if (usesCurtain()) OpenLoadingPanel(LoadingState::Opened, {});
}

void UINavigationController::OnInitializedScene(Callback<> callback) {
  const auto finish = [this, callback] {
    // Before the first change of scene there is no row, and the curtain stays as it is.
    if (scene()) ToggleLoadingPanel(false);
    callback();
  };
  if (!usesCurtain()) return finish();
  OpenLoadingPanel(LoadingState::Closing, {this, finish});
}

// The curtain, the blocker and the toasts

void UINavigationController::OpenLoadingPanel(LoadingState state, Callback<> callback) {
  if (!loadingPanel_) return callback();
  loadingPanel_->sceneObject().SetActive(true);
  loadingPanel_->Init(state, std::move(callback));
  RecordPanel(true, "CommonLoading");
}

void UINavigationController::ToggleLoadingPanel(bool isOn) {
  if (!loadingPanel_) return;
  if (isOn) return OpenLoadingPanel(LoadingState::Opening, {});
  // Switched off without Init, so its state may still read Opening; that is why Update and
  // isBlocked also test whether the object is active.
  loadingPanel_->sceneObject().SetActive(false);
  RecordPanel(false, "CommonLoading");
}

void UINavigationController::ToggleBlockerPanel(bool isOn) {
  // Without a blocker panel isOpenedBlocker_ stays false, so an opening screen does not hold back
  // GoBack.
  if (!blockerPanel_) return;
  isOpenedBlocker_ = isOn;
  blockerPanel_->sceneObject().SetActive(isOn);
  RecordPanel(isOn, "CommonBlocker");
}

Ref<SceneObject> UINavigationController::GetBlockerPanel() const {
  return blockerPanel_ ? &blockerPanel_->sceneObject() : nullptr;
}

void UINavigationController::ShowToastMessage(std::string_view message, const SceneObject& template_) {
  // toasts_ is made at the end of Wake, so this must not be called earlier.
  toasts_->Show(message, template_);
}

void UINavigationController::ShowToastMessage(std::string_view message, std::string_view templatePath) {
  if (const Ref<SceneObject> original = TemplateUtil::Load(templatePath)) ShowToastMessage(message, *original);
}

void UINavigationController::ClearToastMessages() {
  if (toasts_) toasts_->Clear();
}

}  // namespace Orvane

/*
 * Gives scenes a common life cycle, which subclasses extend through the virtual hooks. Wake
 * connects the navigation controller and the back key, GoBack sends that key to the top panel, the
 * previous scene or the exit, and OnApplicationPause keeps the time and state of a pause for the
 * resume that follows.
 */
#include "game/core/scenes/scene_base.h"

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "framework/state/events/event_bus.h"
#include "framework/ui/input/back_button_controller.h"
#include "framework/ui/sound/sound_util.h"
#include "game/core/g.h"
#include "game/core/game_settings.h"

using namespace Engine;
using namespace Orvane;

void SceneBase::Describe(Fields<SceneBase>& fields) {
  fields.Add("navigationController", &SceneBase::navigationController);
}

void SceneBase::Wake() {
  if (!navigationController) throw std::logic_error("No UINavigationController found.");
  G::InitEngineSetting();
  sceneObject().AddComponent<BackButtonController>().Init(*this);
  navigationController->onBeforeChangeScene.Add(this, &SceneBase::OnBeforeChangeScene);
  navigationController->OnChangeScene();
  // Last, so that a subclass finds the settings and the navigation ready.
  OnAwake();
}

void SceneBase::OnDestroy() {
  if (navigationController) navigationController->onBeforeChangeScene.RemoveAll(this);
}

void SceneBase::OnBeforeChangeScene() { EventBusSystem::EventBus::Clear(); }

bool SceneBase::isBlocked() const { return navigationController->isBlocked(); }

void SceneBase::GoBack() {
  // Otherwise one key press could close a panel and then act on what lies beneath it.
  if (isBlocked() || navigationController->hasClosedPanelThisFrame()) return;
  if (navigationController->hasOpenedPanel()) {
    const Ref<UIPanelController> top = navigationController->topPanel();
    // A panel that refuses still uses up the key, and the scene stays.
    if (top->CanGoBack()) top->GoBack();
  } else if (const SceneInfo* scene = UINavigationController::scene(); scene && scene->canGoBack) {
    navigationController->ChangeScene(scene->backScene, false);
  } else {
    Application::Quit();
  }
}

void SceneBase::OnApplicationPause(bool paused) {
  if (paused) {
    G::isPaused = true;
    pausedAt = Time::realtimeSinceStartup();
    ProcApplicationPause();
  } else if (G::isPaused || !G::isFirstLoaded) {
    G::isPaused = false;
    ProcApplicationResume();
  } else {
    // A resume with no pause before it, while isFirstLoaded is set, only clears that flag and
    // skips the hook.
    G::isFirstLoaded = false;
  }
}

void SceneBase::ProcApplicationPause() { SoundUtil::Pause(); }

void SceneBase::ProcApplicationResume() {
  SoundUtil::Resume();
  if (wasAwayTooLong()) navigationController->ChangeSceneToTitle(false);
}

bool SceneBase::wasAwayTooLong() const {
  // Zero means that there has been no pause yet. pausedAt keeps its value after a resume, so the
  // answer is right only while the resume is being handled.
  return pausedAt > 0 && Time::realtimeSinceStartup() > pausedAt + GameSettings::instance().timeLimitSceneToTitle;
}

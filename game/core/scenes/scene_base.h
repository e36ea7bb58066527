#pragma once

#include "framework/ui/input/back_button_target.h"
#include "framework/ui/screens/ui_navigation_controller.h"

// The root of every scene. It starts the game up, gives the back key to the screens, and answers the application's
// pauses.
class SceneBase : public Engine::Behaviour, public Orvane::IBackButtonTarget {
 public:
  static void Describe(Engine::Fields<SceneBase>& fields);

  bool CanGoBack() override { return true; }
  void GoBack() override;

  // While the blocker or the curtain is up.
  bool isBlocked() const;

 protected:
  void OnDestroy() override;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnBeforeChangeScene();
  virtual void ProcApplicationPause();
  virtual void ProcApplicationResume();

  // True when the pause that has just ended was long enough to start again from the title.
  bool wasAwayTooLong() const;

  Engine::Ref<Orvane::UINavigationController> navigationController;

 private:
  void Wake() final;
  void Start() final { OnStart(); }
  void OnApplicationPause(bool paused) final;

  double pausedAt = 0;  // real time
};

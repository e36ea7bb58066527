#pragma once

#include "engine/tween/tween.h"
#include "game/core/run_events.h"
#include "game/core/scenes/scene_base.h"

class BackgroundControl;
class CharacterControl;
class CounterAnimControl;
class InGameSFX;
class SignDoor;

// One run, from the door to the result: track, entrance, countdowns, the tutorial's slow motion and the continue.
class SceneGame : public SceneBase {
 public:
  static void Describe(Engine::Fields<SceneGame>& fields);

  // Those that a run copies, which the title may load before any run starts.
  static std::vector<std::string> TemplatesOfARun();

  void GoBack() override;

  bool CanContinue() const;
  void OpenContinue();
  void OpenResult();

  void StartCountdownWithDoor() { StartRoutine(DoStartCountdownWithDoor()); }
  void ShowReadyCounter() { ShowCounter(&SceneGame::OnEndReadyCounter); }
  void ShowResumeCounter() { ShowCounter(&SceneGame::OnEndResumeCounter); }
  void DestroyReadyCounter();

  void StartTutorialTimeTweener(float timeScale, float duration);
  void StopTutorialTimeTweener() { tutorialTimeTween.Kill(); }
  void SetTutorialTime(float timeScale);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void ProcApplicationPause() override;
  void ProcApplicationResume() override;

  Engine::Routine DoStartCountdownWithDoor();
  void OnReadyTrack(Engine::Ref<SignDoor> door);
  void PlayEntrance(SignDoor& door);
  void OnEndEntrance();
  static Engine::Ref<CharacterControl> CreateCharacter(const Engine::Vector3& pos);
  void UseCharacterVoice();

  void ShowCounter(void (SceneGame::*onEnd)());
  void OnEndReadyCounter();
  void OnEndResumeCounter();
  void ReturnToTutorialTime();

  void OnInGameEvent(InGameEventType event);
  void EndRun(bool mayContinue);
  void OnContinue();
  void OpenTutorial();
  void CloseTutorial();
  void ActInTutorial();

  Engine::Ref<BackgroundControl> background;
  Engine::Ref<InGameSFX> inGameSFX;
  Engine::Ref<CounterAnimControl> counterAnim;
  Engine::Tween tutorialTimeTween;
  Engine::Tween pendingCounter;  // the wait between a continue and its countdown
  bool hasEntered = false;       // the runner has left the door
  bool isStarted = false;        // the first countdown has ended
  bool hasEnded = false;
};

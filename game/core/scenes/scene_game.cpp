/*
 * Takes a run from the entrance to the result: the track is built, the door lets the runner in, a
 * countdown ends and the run starts. Later steps arrive as events in OnInGameEvent, and a
 * countdown comes before the runner goes on after a pause or a continue. hasEntered, isStarted and
 * hasEnded record how far the run has got and hold back steps that come too early or twice.
 * Countdowns run at normal time, and a lesson's slower time is put back when they end.
 */
#include "game/core/scenes/scene_game.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/ui_root.h"
#include "framework/foundation/scene/template_util.h"
#include "framework/services/analytics/analytic_control.h"
#include "framework/state/events/event_bus.h"
#include "framework/state/events/event_bus_extension.h"
#include "framework/ui/sound/sound_util.h"
#include "framework/ui/tween/tweener_util.h"
#include "game/core/data/game_data.h"
#include "game/core/data/product_info.h"
#include "game/core/effects/background_control.h"
#include "game/core/effects/counter_anim_control.h"
#include "game/core/effects/in_game_sfx.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/panel_type.h"
#include "game/core/runner/character_control.h"
#include "game/core/services/analytic_helper.h"
#include "game/core/signs/sign_door.h"
#include "game/core/track/track_builder.h"

using namespace Engine;
using namespace Orvane;
using namespace Orvane::EventBusSystem;

namespace {

constexpr int kGameId = 0;  // in analytics

// In seconds.
constexpr float kSlowDownTime = 0.2f;
constexpr float kSpeedUpTime = 0.4f;
constexpr float kWaitAfterContinue = 1;

constexpr char kCharacterTemplate[] = "InGame/_Character";
constexpr char kCounterTemplate[] = "UI/StartCounterPanel";

}  // namespace

std::vector<std::string> SceneGame::TemplatesOfARun() {
  std::vector<std::string> names = Scene::TemplatesNamedIn("Game");
  // The runner and the counter are created by code in this scene, so their names are added to
  // those found for "Game".
  names.insert(names.end(), {kCharacterTemplate, kCounterTemplate});
  return names;
}

void SceneGame::Describe(Fields<SceneGame>& fields) {
  fields.Inherit<SceneBase>().Add("background", &SceneGame::background);
}

void SceneGame::OnAwake() {
  GameData& data = GameData::instance();
  data.UpdateSound();
  data.ResetInGameData();
  if (data.IsRandomCharacter()) data.ResetRandomCharacterId();
  inGameSFX = GetComponent<InGameSFX>();
  EventBusExtension::BindUntilDestroy(sceneObject(), {this, &SceneGame::OnInGameEvent});
  Game::SetMode(data.UseTutorialBlock() ? GameMode::Tutorial : GameMode::Game);
  Game::isStartedTutorial = false;
}

void SceneGame::OnStart() {
  StartCountdownWithDoor();
  AnalyticControl::TrackPlayingStart(kGameId);
  AnalyticHelper::ReportGameStart();
  const GameData& data = GameData::instance();
  // A random character is reported as 0, not by the id in use.
  AnalyticHelper::ReportUse(
      {ProductItemType::character, data.IsRandomCharacter() ? 0 : data.GetSelectedCharacter(), 1});
}

void SceneGame::OnDestroy() {
  SceneBase::OnDestroy();
  // The time scale is global, so a lesson's slow time would otherwise outlast the scene.
  SetTutorialTime(1);
  Game::track = nullptr;
  Game::character = nullptr;
}

// The runner is playing exactly while the pause button is shown.
void SceneGame::GoBack() {
  if (navigationController->hasOpenedPanel() || navigationController->hasClosedPanelThisFrame())
    return SceneBase::GoBack();
  // With no panel open the base class is not asked, so the key neither changes the scene nor
  // quits. The character is null until the entrance begins.
  if (!isBlocked() && Game::character && Game::character->isPlaying())
    navigationController->PushPanel(PanelType::PAUSE);
}

void SceneGame::ProcApplicationPause() {
  SceneBase::ProcApplicationPause();
  // The countdown is thrown away rather than paused; a resume that needs one starts it from the
  // beginning.
  DestroyReadyCounter();
  if (isStarted) EventBus::Dispatch(InGameEventType::GamePause);
}

void SceneGame::ProcApplicationResume() {
  if (G::isOpenedAds) return;
  SceneBase::ProcApplicationResume();
  // After too long away the base class has already asked for the title, and an open panel keeps
  // the run waiting behind it.
  if (wasAwayTooLong() || navigationController->hasOpenedPanel()) return;
  // The entrance ends in a countdown of its own, and a death in the game over.
  if (!hasEntered || Game::character->isDead()) return;
  // A pause during the first countdown leaves isStarted false, so that countdown is shown again
  // and the run still begins through OnEndReadyCounter.
  isStarted ? ShowResumeCounter() : ShowReadyCounter();
}

Routine SceneGame::DoStartCountdownWithDoor() {
  co_yield WaitForEndOfFrame();
  Game::track = SceneObject::Create("_Track").AddComponent<TrackBuilder>();
  Game::track->Init(background, {this, &SceneGame::OnReadyTrack});
}

void SceneGame::OnReadyTrack(Ref<SignDoor> door) {
  // Without a door there can be no entrance, so the scene gives up and goes back to the title.
  if (!door) return navigationController->ChangeSceneToTitle(false);
  // Stays hidden until PlayEntrance has created the runner at the door's pivot and shows it again.
  door->sceneObject().SetActive(false);
  navigationController->OnInitializedScene({this, [this, door] { PlayEntrance(*door); }});
}

void SceneGame::PlayEntrance(SignDoor& door) {
  Game::character = CreateCharacter(door.characterPivot());
  UseCharacterVoice();
  EventBus::Dispatch(InGameEffectType::DoorStart);
  door.sceneObject().SetActive(true);
  door.ShowIn(*Game::character, {this, &SceneGame::OnEndEntrance});
}

void SceneGame::OnEndEntrance() {
  // Must be set before the countdown ends, because OnEndReadyCounter does not start the run
  // without it.
  hasEntered = true;
  Game::character->OnEndShowIn();
  ShowReadyCounter();
}

Ref<CharacterControl> SceneGame::CreateCharacter(const Vector3& pos) {
  const Ref<SceneObject> character = TemplateUtil::Instantiate(kCharacterTemplate, nullptr, pos);
  character->transform().setLocalScale(Vector3(1));
  return character->GetComponent<CharacterControl>();
}

void SceneGame::UseCharacterVoice() {
  std::optional<SoundItemInfo> sound = inGameSFX->GetInfo(InGameEffectType::SignPress);
  if (!sound) return;
  sound->itemId = GameData::instance().GetCharacterSignAudioId();
  // Only the item id differs from the configured sound. If that audio does not exist, the
  // configured press sound stays in use.
  if (SoundUtil::HasAudio(sound->categoryName, sound->itemId))
    inGameSFX->UpdateInfo(InGameEffectType::SignPress, *sound);
}

void SceneGame::ShowCounter(void (SceneGame::*onEnd)()) {
  // A countdown that OnContinue has delayed may still be waiting. Left alone, it would later
  // replace this one and start the count again.
  pendingCounter.Kill();
  DestroyReadyCounter();
  // The count runs at normal speed even in the middle of a lesson; both end methods bring the slow
  // time back.
  SetTutorialTime(1);
  EventBus::Dispatch(InGameEffectType::Counter);

  SceneObject& counter = AddUiChild(navigationController->sceneObject(), *TemplateUtil::Load(kCounterTemplate));
  counter.GetComponent<Panel>()->setDepth(navigationController->GetPanel(PanelType::STATIC, true)->panelDepth());
  counterAnim = counter.GetComponent<CounterAnimControl>();
  counterAnim->Play({this, std::bind_front(onEnd, this)});
}

void SceneGame::DestroyReadyCounter() {
  // Stands before the early return, so the sound is stopped even when there is no counter.
  inGameSFX->Stop(InGameEffectType::Counter, 0);
  if (!counterAnim) return;
  counterAnim->Stop();
  counterAnim->sceneObject().Destroy();
  // Pauses, new countdowns and both end methods all come through here, often with no counter left;
  // the null makes such a call stop at the check above.
  counterAnim = nullptr;
}

void SceneGame::OnEndReadyCounter() {
  DestroyReadyCounter();
  if (!hasEntered) return;
  ReturnToTutorialTime();
  // Set before GameStart goes out, so that a pause from then on is announced with GamePause.
  isStarted = true;
  Game::character->OnStartRun();
  EventBus::Dispatch(InGameEventType::GameStart);
}

void SceneGame::OnEndResumeCounter() {
  DestroyReadyCounter();
  ReturnToTutorialTime();
  EventBus::Dispatch(InGameEventType::GameResume);
}

void SceneGame::OnInGameEvent(InGameEventType event) {
  switch (event) {
    case InGameEventType::GameResumeCounter: return ShowResumeCounter();
    case InGameEventType::GameExit: return EndRun(false);
    case InGameEventType::GameOver: return EndRun(true);
    case InGameEventType::GameContinue: return OnContinue();
    case InGameEventType::TutorialOpen: return OpenTutorial();
    case InGameEventType::TutorialClose: return CloseTutorial();
    case InGameEventType::TutorialAction: return ActInTutorial();
    default: return;
  }
}

void SceneGame::EndRun(bool mayContinue) {
  // Once the result is open, a further GameExit or GameOver must not report the end and push the
  // panel again.
  if (hasEnded) return;
  SetTutorialTime(1);
  // GameExit goes straight to the result, while GameOver offers a continue first if one is left.
  mayContinue&& CanContinue() ? OpenContinue() : OpenResult();
}

bool SceneGame::CanContinue() const {
  const GameSettings& settings = GameSettings::instance();
  // With a maximum of 1 and a count of 0, the first death gets an offer, which raises the count to
  // 1, and the next one goes to the result. A distance equal to the minimum is enough.
  return Game::continueCount < settings.continueMaxCount &&
         GameData::instance().GetDistance() >= settings.continueMinDistance;
}

void SceneGame::OpenContinue() {
  // The offer itself is counted, whether or not it is taken. hasEnded stays false, so a later
  // GameExit can still open the result.
  ++Game::continueCount;
  navigationController->PushPanel(PanelType::GAME_CONTINUE);
}

void SceneGame::OpenResult() {
  hasEnded = true;
  const int distance = GameData::instance().GetDistance();
  AnalyticControl::TrackPlayingEnd(kGameId, distance, true);
  AnalyticHelper::ReportGameEnd(distance);
  navigationController->PushPanel(PanelType::GAME_RESULT_BEFORE);
}

void SceneGame::OnContinue() {
  // A lesson that the runner died in would ask for its tap at the checkpoint.
  if (Game::isStartedTutorial) EventBus::Dispatch(InGameEventType::TutorialClose);
  // Kept in pendingCounter so that ShowCounter can cancel it when an application resume brings a
  // countdown sooner.
  pendingCounter = TweenerUtil::DelayedCall(this, kWaitAfterContinue, [this] { ShowResumeCounter(); });
  AnalyticHelper::ReportInGameAction(AnalyticHelper::InGameActions::continueGame);
}

void SceneGame::OpenTutorial() {
  StartTutorialTimeTweener(GameSettings::instance().tutorialTimeScale, kSlowDownTime);
  // ReturnToTutorialTime reads this flag, so a countdown that interrupts the lesson ends in slow
  // time again.
  Game::isStartedTutorial = true;
  AnalyticHelper::ReportTutorialStart();
}

void SceneGame::CloseTutorial() {
  StartTutorialTimeTweener(1, kSpeedUpTime);
  Game::isStartedTutorial = false;
  AnalyticHelper::ReportTutorialEnd();
}

void SceneGame::ActInTutorial() {
  // The tap goes out while the lesson is still marked as started; the close that follows clears
  // the mark and speeds time up.
  EventBus::Dispatch(InGameEventType::TouchAction);
  EventBus::Dispatch(InGameEventType::TutorialClose);
}

void SceneGame::ReturnToTutorialTime() {
  if (Game::isStartedTutorial) SetTutorialTime(GameSettings::instance().tutorialTimeScale);
}

void SceneGame::StartTutorialTimeTweener(float timeScale, float duration) {
  // Two tweens on the one time scale would overwrite each other, so the earlier one ends first.
  StopTutorialTimeTweener();
  tutorialTimeTween = TweenerUtil::DOTimeScale(timeScale, duration);
}

void SceneGame::SetTutorialTime(float timeScale) {
  // A tween still running would change the scale again after it is set here.
  StopTutorialTimeTweener();
  Time::setTimeScale(timeScale);
}

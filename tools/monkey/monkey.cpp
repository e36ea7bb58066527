/*
 * Drives a session by weighted random deeds: touches, buttons, the back key, suspensions, waits
 * and changed conditions, with an autopilot for longer stretches of a run. All choices come from
 * the one generator, so adding, removing or reordering a draw changes what follows for a given
 * seed. GoToTitle is both a rare deed and the way a caller can end a trial.
 */
#include "tools/monkey/monkey.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/services/ads/local_ad_sdk.h"
#include "engine/services/social/local_game_services.h"
#include "engine/services/store/local_store.h"
#include "framework/services/ads/ad_control.h"
#include "framework/services/store/iap_control.h"
#include "game/core/constants.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "tools/monkey/violation.h"

using namespace Engine;

void Monkey::StartAdvertsAndStore() {
  Orvane::AdControl::instance().Init(Constants::AD_OPTIONS(), false);
  Orvane::IAPControl::instance().Init({}, {Owner::Process(), &G::OnPurchaseRestored});
}

void Monkey::Act() {
  // The shares have to add up to 100, or some draws would pick no deed.
  static constexpr std::pair<int, void (Monkey::*)()> kDeeds[] = {
      {10, &Monkey::TapAnywhere},    {5, &Monkey::TapRapidly}, {7, &Monkey::Drag},     {28, &Monkey::PressButton},
      {8, &Monkey::PressTwoButtons}, {7, &Monkey::PressBack},  {5, &Monkey::Suspend},  {4, &Monkey::ChangeConditions},
      {15, &Monkey::Wait},           {10, &Monkey::PlayWell},  {1, &Monkey::GoToTitle}};
  int percent = random_.Range(0, 100);
  for (const auto& [share, deed] : kDeeds) {
    // A draw of 12 leaves 2 after the first share and -3 after the second, so TapRapidly runs.
    if ((percent -= share) < 0) return (this->*deed)();
  }
}

void Monkey::TapAnywhere() { game_.Tap(AnyPoint()); }

void Monkey::TapRapidly() {
  const Vector2 point = AnyPoint();
  for (int taps = random_.Range(2, 12); taps > 0; --taps) {
    game_.Down(point);
    // Gives 0 to 2 frames, so a press and its release may fall into the same frame.
    game_.Step(random_.Range(0, 3));
    game_.Up();
    game_.Step(random_.Range(0, 3));
  }
}

void Monkey::Drag() {
  const Vector2 from = AnyPoint(), to = AnyPoint();
  const int frames = random_.Range(2, 30);
  game_.Down(from);
  for (int frame = 1; frame <= frames; ++frame) {
    game_.Step();
    // The fraction ends at exactly 1, so the last move lands on the target: four frames give 0.25,
    // 0.5, 0.75 and 1.
    game_.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  if (Chance(0.85f)) game_.Up();  // otherwise the finger stays down through the next deed
  game_.Step();
}

void Monkey::PressButton() {
  if (!game_.Click(AnyButton())) game_.Step();
}

// The second press, or the back key, arrives while the first is still being answered.
void Monkey::PressTwoButtons() {
  const std::string first = AnyButton(), second = Chance(0.5f) ? first : AnyButton();
  game_.Click(first);
  game_.Step(random_.Range(0, 12));
  if (Chance(0.25f) || !game_.Click(second)) PressBack();
}

// On the title and the splash it quits, which would end the trial.
void Monkey::PressBack() { Scene::name() == "Game" || game_.screens().size() > 1 ? game_.Back() : game_.Step(); }

void Monkey::Suspend() {
  game_.Suspend();
  // Short, as for a call; past the waits of the free gift; or over days.
  const float length = random_.NextUnit();
  // About 1 suspension in 100 lasts from 20,000 s to 200,000 s, some 55 hours; 9 in 100 last 500
  // to 5,000 s, and the rest at most 20 s.
  game_.Resume(length < 0.01f  ? random_.Range(20'000.f, 200'000.f)
               : length < 0.1f ? random_.Range(500.f, 5000.f)
                               : random_.Range(0.f, 20.f));
  game_.Step(random_.Range(0, 3));
}

void Monkey::ChangeConditions() {
  constexpr int kFrameRates[] = {15, 30, 30, 60, 60, 144};
  // The repeated entries are weights: 30 and 60 each come up twice as often as 15 or 144.
  game_.host.options.framesPerSecond = kFrameRates[random_.Range(0, static_cast<int>(std::size(kFrameRates)))];
  game_.host.online = Chance(0.8f);

  LocalAdSdk& adverts = LocalAdSdk::instance();
  adverts.hasAdverts = Chance(0.85f);
  // The cast takes 0 to 3, so a value of Showing beyond 3 would not be drawn.
  adverts.showing = Chance(0.5f) ? LocalAdSdk::Showing::Watched : static_cast<LocalAdSdk::Showing>(random_.Range(0, 4));
  LocalStore::instance().purchaseFailure = Chance(0.5f) ? std::optional(PurchaseFailure{}) : std::nullopt;
  LocalStore::instance().restoreSucceeds = Chance(0.5f);
  LocalGameServices::instance().acceptsSignIn = Chance(0.5f);
  for (LateAnswers* answers :
       {&adverts.answers, &LocalStore::instance().answers, &LocalGameServices::instance().answers}) {
    answers->delay = Chance(0.5f) ? 0 : random_.Range(0.f, 3.f);
  }
}

// One wait in five may last up to 6 s, the others up to 1 s.
void Monkey::Wait() { StepUnevenly(random_.Range(0.f, Chance(0.2f) ? 6.f : 1.f)); }

void Monkey::PlayWell() {
  if (!Game::character) return;
  game_.autopilot.emplace(Autopilot::Timing{.deviation = random_.Range(0.f, 0.08f), .seed = random_.NextBits()});
  // Stops at death, at another screen or when the time runs out. The runner is tested first, as it
  // may vanish during the steps.
  game_.StepUntil([&] { return !Game::character || Game::character->isDead() || game_.topScreen() != "STATIC"; },
                  random_.Range(1.f, 60.f));
  // Without this the autopilot would go on steering through the random deeds that follow.
  game_.autopilot.reset();
}

void Monkey::GoToTitle() {
  const auto isThere = [&] { return game_.screens().size() == 1 && Scene::name() == "Title" && !game_.isBlocked(); };
  // Drag may have left the finger down.
  game_.Up();
  for (int attempt = 0; attempt < 120 && !isThere(); ++attempt) {
    if (game_.topScreen() != "pause" || !game_.Click("btnExit")) PressBack();
    // Waits at most half a second for each try, so 120 tries give up after about a minute.
    game_.StepUntil(isThere, 0.5);
  }
  Require(isThere(), "the title cannot be reached");
}

Vector2 Monkey::AnyPoint() {
  // Reaches 2 percent of the screen past each edge, so some touches fall outside.
  const float x = random_.Range(-0.02f, 1.02f);
  return {x, random_.Range(-0.02f, 1.02f)};
}

std::string Monkey::AnyButton() {
  const std::vector<std::string> names = game_.buttons();
  // With no buttons there is nothing to draw from, and the empty name goes to Click.
  return names.empty() ? "" : names[random_.Range(0, static_cast<int>(names.size()))];
}

void Monkey::StepUnevenly(float seconds) {
  for (const double end = game_.host.realTime() + seconds; game_.host.realTime() < end && !game_.hasQuit();) {
    // About one step in twenty follows a hitch of up to 0.3 s.
    if (Chance(0.05f)) game_.host.PassTime(random_.Range(0.f, 0.3f));
    game_.Step();
  }
}

#include "tools/bench/game_passes.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/area.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/panel_type.h"
#include "game/core/runner/character_control.h"
#include "tools/bench/allocations.h"
#include "tools/bench/samples.h"
#include "tools/playtest/driver/session.h"

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;
using State = CharacterActionState;

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
}

void Print(std::string_view name, double value) {
  std::fputs(fmt::format("{} {:.4f}\n", name, value).c_str(), stdout);
  std::fflush(stdout);
}

Session::Options OptionsFor(const std::string& dataFolder, bool draw) {
  Session::Options options;
  options.dataFolder = dataFolder;
  options.host.size = {720, 1280};
  options.host.draw = draw;
  return options;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// One frame, in milliseconds of real time.
double TimedStep(Session& game) {
  const Clock::time_point begin = Clock::now();
  game.Step();
  return Milliseconds(Clock::now() - begin);
}

bool IsPlaying() { return Game::character && Game::character->isPlaying() && !Game::character->isDead(); }

// Running, jumping or turning on the road of a world, not flying to the next.
bool IsMidRun() { return IsPlaying() && Game::character->actState() != State::SuperJump; }

int WorldNumber() { return GameData::instance().GetLevel() + 1; }

std::string TopScreen() {
  const auto stack = Orvane::UINavigationController::instance();
  return stack && stack->topPanel() ? stack->topPanel()->GetPanelType() : "";
}

bool Shows(std::string_view name) {
  const auto stack = Orvane::UINavigationController::instance();
  if (!stack || !stack->topPanel()) return false;
  for (const Ref<Button>& button : UsableButtons(stack->topPanel()->sceneObject())) {
    if (button->name() == name) return true;
  }
  return false;
}

// The title is the root screen of its scene.
void StepUntilTitle(Session& game) {
  Require(game.StepUntil([&] { return Scene::name() == "Title" && Shows("btnPlay") && !game.isBlocked(); }, 60),
          "The title never came up.");
}

void StepUntilScreen(Session& game, std::string_view screen) {
  Require(game.StepUntil([&] { return TopScreen() == screen && !game.isBlocked(); }, 60),
          fmt::format("The screen {} never came up; the top screen is {}.", screen, TopScreen()));
}

// A press and a release on the middle of a button of the top screen, one frame each; the longest of the two frames.
double Press(Session& game, std::string_view name) {
  const auto stack = Orvane::UINavigationController::instance();
  for (const Ref<Button>& button : UsableButtons(stack->topPanel()->sceneObject())) {
    if (button->name() != name) continue;
    const Vector2 pixels = button->GetComponent<Area>()->screenCenter();
    game.Down({pixels.x / 720, 1 - pixels.y / 1280});
    const double down = TimedStep(game);
    game.Up();
    return std::max(down, TimedStep(game));
  }
  throw std::runtime_error(fmt::format("The screen {} shows no button {}.", TopScreen(), name));
}

// The median drawn frame of a screen that has come up, once it has settled.
double ScreenFrame(Session& game) {
  game.Step(60);
  Samples frames;
  for (int frame = 0; frame < 120; ++frame) frames.Add(TimedStep(game));
  return frames.median();
}

// From a press of `button` on a screen whose frames take `screenFrame` to the first frame of the run, the first in
// which the runner stands at the door. The curtain takes the same number of frames however fast the machine is, so the
// figure is the work: the time that the frames took beyond a frame of the curtain (their median) or of the screen,
// whichever is longer. The door and the countdown that follow are animations of the run, and are left out.
void PressToRun(Session& game, std::string_view button, std::string_view name, double screenFrame) {
  Samples frames;
  frames.Add(Press(game, button));
  for (int frame = 0; frame < 60 * 20 && !Game::character; ++frame) frames.Add(TimedStep(game));
  Require(Game::character.handle().isAlive(), fmt::format("{} started no run.", button));
  double work = 0;
  const double animationFrame = std::max(screenFrame, frames.median());
  for (const double frame : frames.values) work += std::max(0.0, frame - animationFrame);
  Print(fmt::format("{}_work_ms", name), work);
  Print(fmt::format("{}_longest_ms", name), frames.most());
  Print(fmt::format("{}_frames", name), frames.values.size());
  // The slowest of all the frames until the runner sets off, the door and the countdown included.
  for (int frame = 0; frame < 60 * 20 && !IsPlaying(); ++frame) frames.Add(TimedStep(game));
  Require(IsPlaying(), "The runner never set off.");
  Print(fmt::format("{}_worst_ms", name), frames.most());
}

// Frames from a tap in the middle of the screen to the runner's jump: 0 when it jumps in the frame that hears of it.
// The tap comes on a plain road, away from signs, while the autopilot plays.
void TouchToResponse(Session& game) {
  const auto onRoad = [] {
    const CharacterControl& runner = *Game::character;
    return IsMidRun() && runner.actState() == State::Running && runner.isGrounded() && runner.canControl() &&
           !runner.currSign().handle().isAlive();
  };
  game.autopilot.emplace();
  Require(game.StepUntil(onRoad, 20), "The runner never ran on a plain road.");
  game.autopilot.reset();
  const float height = Game::character->transform().position().y;
  game.Down({0.5f, 0.5f});
  int late = 0;
  for (game.Step(); Game::character->jumpCount() == 0 && late < 30; game.Step()) ++late;
  game.Up();
  Print("touch_late_frames", late);
  game.Step(3);
  Print("touch_rise", Game::character->transform().position().y - height);
}

// Plays with the autopilot until the runner is in the middle of world `last`, timing every frame.
void PlayToWorld(Session& game, int last, std::map<int, Samples>& midRun, Samples& all) {
  game.autopilot.emplace();
  for (int frame = 0; !(WorldNumber() == last && IsMidRun() && midRun[last].values.size() >= 300); ++frame) {
    Require(frame < last * 60 * 120, "The run took too long.");
    const double milliseconds = TimedStep(game);
    all.Add(milliseconds);
    if (IsMidRun()) midRun[WorldNumber()].Add(milliseconds);
    Require(!Game::character->isDead(), fmt::format("The autopilot died in world {}.", WorldNumber()));
  }
}

// Lets the runner die, takes the continue offer and times the frames until it runs again.
void ContinueAfterDeath(Session& game) {
  game.autopilot.reset();
  StepUntilScreen(game, PanelType::GAME_CONTINUE);
  Samples frames;
  frames.Add(Press(game, "btnCoin"));
  for (int frame = 0; frame < 60 * 10 && !IsPlaying(); ++frame) frames.Add(TimedStep(game));
  Require(IsPlaying(), "The continue did not start the runner again.");
  Print("continue_longest_ms", frames.most());
  Print("continue_median_ms", frames.median());
}

// The drawn frame in mid-run of each world up to `last`, without the first world, where the door is.
void PrintWorlds(const std::map<int, Samples>& midRun, std::string_view name) {
  Samples medians;
  for (const auto& [world, frames] : midRun) {
    if (frames.empty()) continue;
    Print(fmt::format("{}_world_{:02}_ms", name, world), frames.median());
    medians.Add(frames.median());
  }
  Print(fmt::format("{}_worst_world_ms", name), medians.most());
  Print(fmt::format("{}_median_world_ms", name), medians.median());
  Print(fmt::format("{}_best_world_ms", name), medians.least());
}

void Logic(Session& game) {
  game.host.options.draw = false;
  game.autopilot.emplace();
  game.Step(120);
  Samples times, allocations;
  for (int frame = 0; frame < 1200 && IsPlaying(); ++frame) {
    const uint64_t before = Allocations::count();
    times.Add(TimedStep(game));
    allocations.Add(static_cast<double>(Allocations::count() - before));
  }
  Require(times.values.size() == 1200, "The runner died while its logic was timed.");
  int allocating = 0;
  for (const double count : allocations.values) allocating += count > 0;
  Print("logic_ms", times.median());
  Print("logic_allocations_median", allocations.median());
  Print("logic_allocating_frames_percent", 100.0 * allocating / times.values.size());
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

}  // namespace

void GamePasses::Journey(const Settings& settings) {
  Session game(OptionsFor(settings.dataFolder, true));
  GameData::instance().SetTutorialFlag(2);
  GameData::instance().IncrCoin(100, false);  // for the continue
  StepUntilTitle(game);
  const double titleFrame = ScreenFrame(game);
  Print("title_ms", titleFrame);
  Press(game, "btnInven");
  StepUntilScreen(game, PanelType::CHARACTER_SELECT);
  Print("carousel_ms", ScreenFrame(game));
  game.Back();
  StepUntilTitle(game);
  game.Step(60);

  PressToRun(game, "btnPlay", "play", titleFrame);
  TouchToResponse(game);
  std::map<int, Samples> midRun;
  Samples all;
  PlayToWorld(game, settings.worlds, midRun, all);
  midRun.erase(1);
  PrintWorlds(midRun, "run");
  Samples everyMidRun;
  for (const auto& [world, frames] : midRun)
    everyMidRun.values.insert(everyMidRun.values.end(), frames.values.begin(), frames.values.end());
  Print("run_midrun_ms", everyMidRun.median());
  Print("run_slowest_ms", all.most());
  Print("run_p99_ms", all.Percentile(99));
  Print("run_frames", all.values.size());
  ContinueAfterDeath(game);

  StepUntilScreen(game, PanelType::GAME_RESULT);
  const double resultFrame = ScreenFrame(game);
  Print("result_ms", resultFrame);
  PressToRun(game, "btnStart", "play_again", resultFrame);
  Logic(game);
}

void GamePasses::LargeRun(const Settings& settings) {
  Session::Options options = OptionsFor(settings.dataFolder, true);
  options.host.size = {1080, 2400};
  Session game(options);
  GameData::instance().SetTutorialFlag(2);
  Require(game.StartRun(), "The run did not start.");
  std::map<int, Samples> midRun;
  Samples all;
  PlayToWorld(game, 3, midRun, all);
  Samples frames;
  for (const int world : {2, 3})
    frames.values.insert(frames.values.end(), midRun[world].values.begin(), midRun[world].values.end());
  Print("large_midrun_ms", frames.median());
}

void GamePasses::Fill(const Settings& settings) {
  Session game(OptionsFor(settings.dataFolder, true));
  GameData::instance().SetTutorialFlag(2);
  StepUntilTitle(game);
  game.Step(60);
  Print("title_fragments_per_pixel", Graphics::FragmentsPerPixel());
  Require(game.StartRun(), "The run did not start.");
  game.host.options.draw = false;
  std::map<int, Samples> ignored;
  Samples all;
  PlayToWorld(game, 2, ignored, all);
  game.host.options.draw = true;
  Samples fragments, draws;
  for (int frame = 0; fragments.values.size() < 60; ++frame) {
    Require(frame < 60 * 120, "The runner left the road for too long.");
    game.Step();
    if (frame % 10 != 0 || !IsMidRun()) continue;
    draws.Add(Graphics::statistics().drawCalls);
    fragments.Add(Graphics::FragmentsPerPixel());
  }
  Print("midrun_fragments_per_pixel", fragments.median());
  Print("midrun_draw_calls", draws.median());
}

void GamePasses::LongRun(const Settings& settings) {
  Session game(OptionsFor(settings.dataFolder, false));
  GameData::instance().SetTutorialFlag(2);
  Require(game.StartRun(), "The run did not start.");
  std::map<int, Samples> ignored;
  Samples all;
  for (const int world : {2, settings.longRunWorld}) {
    game.host.options.draw = false;
    PlayToWorld(game, world, ignored, all);
    game.host.options.draw = true;
    Samples frames, objects;
    while (frames.values.size() < 600) {
      const double milliseconds = TimedStep(game);
      if (IsMidRun() && WorldNumber() == world) frames.Add(milliseconds), objects.Add(Scene::CountActiveObjects());
    }
    const std::string name = world == 2 ? "world_2" : "world_late";
    Print(name + "_ms", frames.median());
    Print(name + "_objects", objects.median());
    Print(name + "_megabytes", ResidentMegabytes());
  }
}

void GamePasses::ManyRuns(const Settings& settings) {
  Session game(OptionsFor(settings.dataFolder, false));
  GameData::instance().SetTutorialFlag(2);
  for (int run = 1; run <= settings.runs; ++run) {
    Require(game.StartRun(), "The run did not start.");
    // Some seconds of play, drawn now and then so that what the renderer keeps is counted too; then the way out.
    game.autopilot.emplace();
    for (int frame = 0; frame < 60 * 5; ++frame) {
      game.host.options.draw = frame % 8 == 0;
      game.Step();
    }
    game.host.options.draw = false;
    game.autopilot.reset();
    game.Back();
    StepUntilScreen(game, PanelType::PAUSE);
    Require(game.Click("btnExit"), "The pause screen has no way out.");
    StepUntilScreen(game, PanelType::GAME_RESULT);
    if (run == 5 || run == settings.runs) {
      const std::string name = run == 5 ? "runs_5" : "runs_many";
      Print(name + "_megabytes", ResidentMegabytes());
      Print(name + "_objects", Scene::CountActiveObjects());
    }
  }
}

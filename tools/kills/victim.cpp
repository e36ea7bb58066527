#include "tools/kills/victim.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/scene.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/runner/character_control.h"
#include "tools/playtest/driver/session.h"

using namespace Engine;

namespace {

void Tell(int pipe, const std::string& line) {
  if (write(pipe, (line + '\n').data(), line.size() + 1) < 0) _exit(1);
}

std::string Progress() {
  const GameData& data = GameData::instance();
  return fmt::format("coins {}, best {}, selected {}, owned {}", data.savedCoins(), data.savedDistanceMax(),
                     data.GetSelectedCharacter(), data.GetCharacters());
}

// Hears of each frame's end before the preferences are written, and after.
class Witness {
 public:
  explicit Witness(int pipe) : pipe_(pipe) { Tell(pipe_, "found " + saved_); }

  void BeforeSaving() {
    if (saving_ != Progress()) Tell(pipe_, "saving " + (saving_ = Progress()));
  }

  void AfterSaving() {
    BeforeSaving();  // for what changed later in the frame than this witness's routine
    if (std::exchange(saved_, saving_) != saving_) Tell(pipe_, "saved");
  }

 private:
  int pipe_;
  std::string saved_ = Progress(), saving_ = saved_;
};

Routine Watch(Witness* witness) {
  for (;;) {
    co_yield WaitForEndOfFrame();
    witness->BeforeSaving();
  }
}

// Takes whatever costs or gives coins, and otherwise goes on to the next run.
void PressSomething(Session& game) {
  for (const char* name : {"btnGet", "btnCoin", "btnClose", "btnStart", "btnPlay"}) {
    if (game.Click(name)) return;
  }
  game.Step();
}

}  // namespace

void RunVictim(const std::string& dataFolder, uint64_t seed, int pipe) {
  Log::ListenOnAnyThread([pipe](const LogMessage& message) {
    if (message.isError()) Tell(pipe, "error");
  });
  Session game({.dataFolder = dataFolder, .host = {.seed = seed, .framesPerSecond = 15}});
  Witness witness(pipe);
  Routines::Start(Owner::Process(), Watch(&witness));
  game.afterFrame = [&] { witness.AfterSaving(); };

  // Cheap draws and short runs, so that much of the time is spent saving.
  GameSettings::instance().priceGatchaBase = 5;
  GameSettings::instance().priceGatchaIncr = 0;
  game.autopilot.emplace(Autopilot::Timing{.deviation = 0.09f, .seed = seed});
  for (;;) Scene::name() == "Game" && game.topScreen() == "STATIC" ? game.Step() : PressSomething(game);
}

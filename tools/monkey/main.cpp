// Turns a seeded monkey loose on the whole game, and fails at the first thing that should never happen.

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/core/data/game_data.h"
#include "tests/support/temp_folder.h"
#include "tools/monkey/invariants.h"
#include "tools/monkey/monkey.h"
#include "tools/monkey/violation.h"

using namespace Engine;

// Returns 1 at the first violation, and 0 once the time is up and the title has been reached.
int main(int argc, char** argv) {
  uint64_t seed = 1;
  double minutes = 10;
  std::string picture;
  CLI::App commandLine("Plays the game at random. Even seeds also start the advert and purchase services.", "monkey");
  commandLine.add_option("--seed", seed);
  commandLine.add_option("--minutes", minutes, "Of game time");
  commandLine.add_option("--picture", picture, "Where to put a screenshot of a violation");
  CLI11_PARSE(commandLine, argc, argv);

  const TempFolder data;
  // The folder is declared before the session, so it is destroyed after it.
  Session game({.dataFolder = data.path(), .host = {.seed = seed}});
  Monkey monkey(game, seed);
  if (seed % 2 == 0) monkey.StartAdvertsAndStore();

  Invariants invariants(game);
  std::map<std::string, int> arrivals;  // of each type of screen, on the stack
  std::vector<std::string> stack;
  // Runs within the steps of a deed, so a violation leaves the deed midway and lands in the catch
  // below.
  game.afterFrame = [&] {
    invariants.Check();
    const std::vector<std::string> before = std::exchange(stack, game.screens());
    // Counts a screen when it was not on the stack a frame ago: going from {A} to {A, B} adds one
    // to B and nothing to A.
    for (const std::string& screen : stack) arrivals[screen] += std::ranges::find(before, screen) == before.end();
  };
  try {
    // Tested between deeds, so the last deed may run past the limit.
    while (Time::unscaledTime() < minutes * 60) {
      monkey.Act();
      Require(!game.hasQuit(), "the game quit");
    }
    // Stays inside the try, since a title that cannot be reached is a violation too.
    monkey.GoToTitle();
  } catch (const Violation& violation) {
    fmt::print("seed {}, frame {}, scene {}, screens {}: {}\n", seed, Time::frameCount(), Scene::name(), game.screens(),
               violation.what());
    if (!picture.empty()) game.SaveScreenshot(picture);
    return 1;
  }
  const Ledger::Tally& tally = invariants.tally();
  // Looking up "game_result" adds it with 0 if it never appeared, so the list printed below then
  // shows it as well.
  fmt::print("seed {}: {} minutes, {} frames, {} runs, {} continues, {} results, {} draws, best {} m, {} characters\n",
             seed, minutes, Time::frameCount(), tally.runs, tally.continues, arrivals["game_result"], tally.draws,
             GameData::instance().savedDistanceMax(), GameData::instance().GetCharacters().size());
  fmt::print("screens reached {}\n", arrivals);
}

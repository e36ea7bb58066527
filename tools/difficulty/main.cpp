// Lets an autopilot with a human's timing errors play, and prints how hard the groups of pieces and each piece are, and
// what runs earn.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>

#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/runner/character_control.h"
#include "tools/playtest/driver/session.h"

namespace {

struct Outcome {
  int metres, coins;
};

// A run that is given up at its first death, or after ten minutes.
Outcome PlayRun(Session& game) {
  const GameData& data = GameData::instance();
  if (!game.StartRun()) throw std::runtime_error("The run did not start.");
  // Taken before any step of the run, as the baseline that the coins at its end are measured
  // against.
  const int coinsBefore = data.savedCoins();
  game.StepUntil([] { return Game::character->isDead(); }, 600);
  return {data.GetDistance(), data.Value<int>(DataKey::GAME_MONEY_NOW) - coinsBefore};
}

// Plays `runs` runs and prints one row under the header that `main` writes, so the column widths
// in both must agree. `runs` must be above zero, which the command line checks, as it is both a
// divisor and the size of the lists.
void Report(std::string_view title, Session& game, int runs) {
  std::vector<int> metres, coins;
  for (int run = 0; run < runs; ++run) {
    const Outcome outcome = PlayRun(game);
    metres.push_back(outcome.metres);
    coins.push_back(outcome.coins);
  }
  // Sorts its own copy. For an even count it takes the upper of the two middle values: of 100
  // runs, the one at index 50.
  const auto median = [](std::vector<int> values) { return std::ranges::sort(values), values[values.size() / 2]; };
  const auto mean = [&](const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / runs;
  };
  // Each run counts as one death, so a mean of 250 metres gives 4.0 deaths per kilometre.
  fmt::print("{:<16}{:>14.1f}{:>16}{:>15}{:>13.1f}\n", title, 1000 / mean(metres), median(metres), median(coins),
             mean(coins));
}

}  // namespace

int main(int argc, char** argv) {
  Session::Options options;
  Autopilot::Timing timing{.deviation = 0.07f};
  int runs = 100;
  std::vector<std::string> pieces;

  CLI::App commandLine("Measures the difficulty of the tracks.", "difficulty");
  commandLine.add_option("--data-dir", options.dataFolder, "A scratch folder for the save")->required();
  commandLine.add_option("--seed", options.host.seed);
  commandLine.add_option("--runs", runs, "For each row")->check(CLI::PositiveNumber);
  commandLine.add_option("--deviation", timing.deviation, "Of the taps' timing, in seconds");
  commandLine.add_option("--pieces", pieces, "The pieces to measure one by one, as ID,ID...; all by default")
      ->delimiter(',');
  CLI11_PARSE(commandLine, argc, argv);

  Session game(options);
  // Copied only after parsing, so that --seed reaches both the host and the autopilot's errors,
  // and before the autopilot is made from `timing`.
  timing.seed = options.host.seed;
  game.autopilot.emplace(timing);
  fmt::print("{:<16}{:>14}{:>16}{:>15}{:>13}\n", "pieces", "deaths per km", "median metres", "median coins",
             "mean coins");
  // Must come first: the rows below overwrite `levelProb`, and nothing here puts it back.
  Report("as shipped", game, runs);
  for (const int group : {1, 2, 3}) {
    // Gives one group the whole weight; group 2, for example, makes it 0, 100, 0.
    GameSettings::instance().levelProb = {{group == 1 ? 100 : 0, group == 2 ? 100 : 0, group == 3 ? 100 : 0}};
    Report(fmt::format("group {}", group), game, runs);
  }
  // Pieces named on the command line replace this full list, but the group rows above are printed
  // either way.
  if (pieces.empty()) {
    for (const int group : {1, 2, 3}) {
      for (const TrackInfo& piece : GameData::instance().GetTracks(group)) pieces.push_back(piece.id);
    }
  }
  // Each piece alone, in every world of the run.
  for (const std::string& piece : pieces) {
    game.PlayOnly({piece});
    Report(piece, game, runs);
  }
  return Session::errorCount() > 0;
}

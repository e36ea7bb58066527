// Kills the game at random moments, and checks that each next start finds the progress of a completed frame.

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "engine/core/random.h"
#include "tests/support/temp_folder.h"
#include "tools/kills/victim.h"

namespace {

// When the kill comes: so long after so many lines from the victim.
struct Moment {
  int lines;
  std::chrono::microseconds delay;
};

std::vector<std::string> RunAndKill(const std::string& dataFolder, uint64_t seed, Moment moment) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t victim = fork();
  if (victim < 0) throw std::runtime_error("no process");
  if (victim == 0) RunVictim(dataFolder, seed, ends[1]);

  std::ifstream reports(fmt::format("/proc/self/fd/{}", ends[0]));
  close(ends[0]);
  close(ends[1]);
  std::vector<std::string> lines;
  std::string line;
  while (std::ssize(lines) < moment.lines && std::getline(reports, line)) lines.push_back(line);
  std::this_thread::sleep_for(moment.delay);
  kill(victim, SIGKILL);
  while (std::getline(reports, line)) lines.push_back(line);

  int status = 0;
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw std::runtime_error("the game ended by itself");
  return lines;
}

// One data folder, and what the next start may find in it.
class Install {
 public:
  void Survive(uint64_t seed, Moment moment) {
    for (const std::string& line : RunAndKill(data_.path(), seed, moment)) Hear(line);
  }

  bool wasKilledWhileSaving() const { return possible_.size() > 1; }
  const std::string& progress() const { return latest_; }

 private:
  void Hear(const std::string& line) {
    if (line == "error") throw std::runtime_error("an error was logged");
    if (line != "saved") latest_ = line.substr(line.find(' ') + 1);
    if (line.starts_with("found") && !possible_.contains(latest_)) {
      throw std::runtime_error("found " + latest_ + " after " + *possible_.begin());
    }
    if (!line.starts_with("saving")) possible_.clear();
    possible_.insert(latest_);
  }

  TempFolder data_;
  std::string latest_ = "coins 0, best 0, selected 10016, owned [10016]";
  std::set<std::string> possible_{latest_};
};

Moment DrawMoment(Engine::RandomSource& random, bool isFirstStart) {
  using std::chrono::microseconds;
  if (isFirstStart || random.Range(0, 8) == 0) return {0, microseconds(random.Range(0, 40'000))};
  // An even count of lines ends on a "saving", and the write follows within a millisecond.
  return {2 * random.Range(1, 6), microseconds(random.Range(0, random.Range(0, 3) == 0 ? 20'000 : 400))};
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kKillsForEachInstall = 10;
  uint64_t seed = 1;
  int kills = 100;
  CLI::App commandLine("Kills the game while it earns, draws and saves.", "kills");
  commandLine.add_option("--seed", seed);
  commandLine.add_option("--kills", kills);
  CLI11_PARSE(commandLine, argc, argv);

  Engine::RandomSource random(seed);
  int killed = 0, whileSaving = 0;
  std::string lastProgress;
  try {
    while (killed < kills) {
      Install install;
      for (int life = 0; life < kKillsForEachInstall && killed < kills; ++life, ++killed) {
        install.Survive(random.NextBits(), DrawMoment(random, life == 0));
        whileSaving += install.wasKilledWhileSaving();
      }
      install.Survive(seed, {1, {}});  // only to see what the last kill left
      lastProgress = install.progress();
    }
  } catch (const std::runtime_error& failure) {
    fmt::print("seed {}, after {} kills: {}\n", seed, killed, failure.what());
    return 1;
  }
  fmt::print("{} kills, {} of them during a save, lost nothing. The last install has {}\n", killed, whileSaving,
             lastProgress);
}

// Kills the game at random moments, and checks that each next start finds the progress of a completed frame.

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include "engine/core/random.h"
#include "tests/support/temp_folder.h"
#include "tools/kills/victim.h"

namespace {

// Longer than any start, run or draw takes, so that a victim that says nothing for this long is stuck.
constexpr int kSilenceMs = 30'000;

// The victim's lines, one at a time.
class Reports {
 public:
  explicit Reports(int pipe) : pipe_(pipe) {}
  ~Reports() { close(pipe_); }

  // False at the end. Throws when the victim falls silent.
  bool Next(std::string& line) {
    for (size_t end; (end = buffer_.find('\n')) == std::string::npos;) {
      pollfd wait{.fd = pipe_, .events = POLLIN, .revents = 0};
      if (poll(&wait, 1, kSilenceMs) == 0) throw std::runtime_error("the game stuck: no progress for 30 s");
      char bytes[4096];
      const ssize_t count = read(pipe_, bytes, sizeof bytes);
      if (count <= 0) return false;
      buffer_.append(bytes, static_cast<size_t>(count));
    }
    const size_t end = buffer_.find('\n');
    line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return true;
  }

 private:
  int pipe_;
  std::string buffer_;
};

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

  close(ends[1]);
  Reports reports(ends[0]);
  std::vector<std::string> lines;
  std::string line;
  try {
    while (std::ssize(lines) < moment.lines && reports.Next(line)) lines.push_back(line);
  } catch (const std::runtime_error&) {
    kill(victim, SIGKILL);
    waitpid(victim, nullptr, 0);
    throw;
  }
  std::this_thread::sleep_for(moment.delay);
  kill(victim, SIGKILL);
  while (reports.Next(line)) lines.push_back(line);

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

// Stands in for libFuzzer where there is none: runs every input file named on the command line, then as many inputs
// mutated from them as the budget allows, each drawn from the seed. A crash leaves the input that caused it behind.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;
using Input = std::string;

// Where the input under test is, for the crash handler, which may call only what is safe in a signal handler.
const Input* current = nullptr;
// `main` points this at a copy of the real standard error, so the crash note is seen even when the
// target's own output is silenced.
int reportFd = STDERR_FILENO;
const char kCrashFile[] = "fuzz-crash-input";

// Saves the input, then restores the default action and raises the signal again, so that the
// process still ends by the signal that struck it.
void OnCrash(int signal) {
  constexpr char kNote[] = "\nThe input that crashed is in the file fuzz-crash-input.\n";
  const int file = open(kCrashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file >= 0 && current) {
    [[maybe_unused]] const ssize_t written = write(file, current->data(), current->size());
    close(file);
  }
  // The size less one leaves out the closing zero of the text.
  [[maybe_unused]] const ssize_t noted = write(reportFd, kNote, sizeof kNote - 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// `current` is set only during the call, so the crash handler never follows a pointer to an input
// that is gone.
void Run(const Input& input) {
  current = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  current = nullptr;
}

std::vector<Input> ReadInputs(const std::vector<std::string>& paths) {
  std::vector<fs::path> files;
  for (const fs::path path : paths) {
    if (!fs::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  // Folders are walked in no fixed order, and the mutator picks inputs by index, so the same seed
  // needs a sorted list to repeat its choices.
  std::sort(files.begin(), files.end());
  std::vector<Input> inputs;
  for (const fs::path& file : files) {
    std::ifstream stream(file, std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  return inputs;
}

// A few of libFuzzer's mutations, without its guidance: flips, insertions, erasures, copies and crossings.
class Mutator {
 public:
  // The pool is held by reference and must outlive the mutator.
  Mutator(uint64_t seed, const std::vector<Input>& pool) : random_(seed), pool_(pool) {}

  Input Next() {
    Input input = pool_.empty() ? Input() : pool_[Below(pool_.size())];
    // Applies one to eight mutations, each to the result of the one before.
    for (size_t steps = 1 + Below(8); steps > 0; --steps) Mutate(input);
    return input;
  }

 private:
  // Draws from 0 up to but not including `bound`. Zero is handled apart, because `bound - 1` would
  // wrap to the largest size.
  size_t Below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_); }

  // Half of the draws are characters that mean something in JSON, formats and numbers, which reach
  // deeper into a parser than random bytes do.
  char Byte() {
    constexpr std::string_view kTelling = "{}[]\"\\,:|@!#\n\r\t 0-.e9";
    return Below(2) ? kTelling[Below(kTelling.size())] : static_cast<char>(Below(256));
  }

  void Mutate(Input& input) {
    // The position may equal the size, which appends, and which is the one valid place in an empty
    // input.
    const size_t at = Below(input.size() + 1);
    switch (Below(6)) {
      case 0:
        // Flips a single bit: bit 5, for example, turns 'a' into 'A'.
        if (!input.empty()) input[Below(input.size())] ^= static_cast<char>(1 << Below(8));
        break;
      case 1: input.insert(at, 1 + Below(4), Byte()); break;
      // Erasing stops at the end of the input, so the count needs no check.
      case 2: input.erase(at, 1 + Below(16)); break;
      case 3:
        if (!input.empty()) input[Below(input.size())] = Byte();
        break;
      case 4: {
        const size_t from = Below(input.size() + 1);
        // The piece is copied out by `substr` first, so inserting it into the same string is well
        // defined.
        input.insert(at, input.substr(from, 1 + Below(32)));
        break;
      }
      default: {
        if (pool_.empty()) break;
        const Input& other = pool_[Below(pool_.size())];
        const size_t from = Below(other.size() + 1);
        // Crosses two inputs: up to 31 characters here give way to as many as 64 from the other.
        input.replace(at, Below(32), other.substr(from, 1 + Below(64)));
      }
    }
  }

  std::mt19937_64 random_;
  const std::vector<Input>& pool_;
};

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 1;
  size_t runs = 1000;
  bool verbose = false;
  std::vector<std::string> paths;
  CLI::App commandLine("Runs a fuzz target on its corpus and on inputs mutated from it.", argv[0]);
  commandLine.add_option("--seed", seed, "Of the mutations");
  commandLine.add_option("--runs", runs, "How many mutated inputs to run after the files");
  commandLine.add_flag("--verbose", verbose, "Keep what the target writes to standard error");
  commandLine.add_option("inputs", paths, "Input files, and folders of them")->check(CLI::ExistingPath);
  CLI11_PARSE(commandLine, argc, argv);

  const std::vector<Input> inputs = ReadInputs(paths);
  // The copy must be made before the next line can turn standard error to /dev/null.
  reportFd = dup(STDERR_FILENO);
  if (!verbose) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, &OnCrash);

  for (const Input& input : inputs) Run(input);
  Mutator mutator(seed, inputs);
  // The mutated input is a temporary that lives until `Run` returns, long enough for the crash
  // handler to read it.
  for (size_t run = 0; run < runs; ++run) Run(mutator.Next());
  // Reached only if no input ended the process, since a crash never returns here.
  std::printf("%zu files and %zu mutated inputs ran clean (seed %llu)\n", inputs.size(), runs,
              static_cast<unsigned long long>(seed));
}

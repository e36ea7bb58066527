/*
 * Runs a program through ChildProcess, collecting its lines until there are no more, and then its
 * exit code and peak memory.
 */
#include "tools/bench/child.h"

#include <chrono>

#include "tools/child_process/child_process.h"

namespace {

constexpr double kPatience = 24 * 60 * 60;  // seconds; a pass may print nothing for as long as it runs

}  // namespace

ChildRun RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  ChildProcess child({.arguments = arguments, .environment = environment});
  ChildRun run;
  while (std::optional<std::string> line = child.ReadLine(kPatience)) {
    // Has to come before the line is added, since an empty list marks the first one.
    if (run.lines.empty()) run.secondsToFirstLine = std::chrono::duration<double>(Clock::now() - start).count();
    run.lines.push_back(std::move(*line));
  }
  // -1 stands for no exit code.
  run.exitCode = child.Wait(kPatience).value_or(-1);
  run.peakMegabytes = child.peakMegabytes();
  return run;
}

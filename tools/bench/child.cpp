#include "tools/bench/child.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  std::vector<std::string> words = arguments, variables = environment;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  int pipe_[2];
  if (pipe(pipe_) != 0) throw std::runtime_error("Cannot make a pipe.");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_[0]);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, words[0].c_str(), &actions, nullptr, Pointers(words).data(), Pointers(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_[1]);
  if (failure != 0) {
    close(pipe_[0]);
    throw std::runtime_error("Cannot start " + words[0] + ": " + std::strerror(failure));
  }

  ChildRun run;
  FILE* output = fdopen(pipe_[0], "r");
  char* line = nullptr;
  std::size_t capacity = 0;
  for (ssize_t length; (length = getline(&line, &capacity, output)) >= 0;) {
    if (run.lines.empty()) run.secondsToFirstLine = std::chrono::duration<double>(Clock::now() - start).count();
    run.lines.emplace_back(line, length > 0 && line[length - 1] == '\n' ? length - 1 : length);
  }
  std::free(line);
  std::fclose(output);

  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.peakMegabytes = usage.ru_maxrss / 1024.0;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

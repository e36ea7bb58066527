/*
 * Starts a program with pipes on its standard input and output, and talks to it by lines under
 * time limits. Reading polls the output and keeps what follows a line break for the next call.
 * Waiting polls for the end of the program and remembers its status, which the destructor relies
 * on to decide whether the program must still be stopped.
 */
#include "tools/child_process/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::vector<std::string> Environment(const std::vector<std::string>& additions) {
  std::vector<std::string> variables = additions;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    // The name keeps its equals sign, so an added "HOME=x" replaces HOME but leaves HOMEPAGE
    // alone.
    const std::string name = variable.substr(0, variable.find('=') + 1);
    bool isReplaced = false;
    for (const std::string& addition : additions) isReplaced = isReplaced || addition.starts_with(name);
    if (!isReplaced) variables.push_back(variable);
  }
  return variables;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is what the spawn call takes as the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the caller's pipe ends out of the child, which would otherwise hold its
  // own input open and never see it end. The copies made by dup2 below do not carry the flag.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  if (!options.errorFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
  }
  std::vector<std::string> arguments = options.arguments, environment = Environment(options.environment);
  const int failure = posix_spawnp(&pid_, arguments.at(0).c_str(), &actions, nullptr, Pointers(arguments).data(),
                                   Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  // While the caller held this write end, reading would not meet the end of the output after the
  // program has ended.
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
  if (failure != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + arguments[0]);
  }
  signal(SIGPIPE, SIG_IGN);  // a program that has ended makes a write fail instead
}

ChildProcess::~ChildProcess() {
  // Closing the input first lets a program that reads to the end of it finish by itself.
  close(input_);
  close(output_);
  if (pid_ <= 0 || Wait(0)) return;
  kill(pid_, SIGTERM);  // so that it can tidy up, as a display server removes its lock file
  if (Wait(20)) return;
  kill(pid_, SIGKILL);
  Wait(10);
}

void ChildProcess::WriteLine(std::string_view line) {
  std::string text(line);
  text += '\n';
  // A pipe may take only part of the text at once, so the rest is offered again. On an error the
  // remainder is dropped without notice.
  for (size_t written = 0; written < text.size();) {
    const ssize_t count = write(input_, text.data() + written, text.size() - written);
    if (count <= 0) return;
    written += static_cast<size_t>(count);
  }
}

std::optional<std::string> ChildProcess::ReadLine(double seconds) {
  const Clock::time_point deadline = After(seconds);
  for (;;) {
    // Looked at before the clock, so a line already buffered is returned even when `seconds` is 0.
    if (const size_t end = buffered_.find('\n'); end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    // Worked out anew on each round, so output that trickles in without a line break cannot
    // stretch the limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wanted{output_, POLLIN, 0};
    if (left <= 0 || poll(&wanted, 1, static_cast<int>(left)) <= 0) return std::nullopt;
    char bytes[4096];
    const ssize_t count = read(output_, bytes, sizeof bytes);
    if (count <= 0) return std::nullopt;
    buffered_.append(bytes, static_cast<size_t>(count));
  }
}

std::optional<int> ChildProcess::Wait(double seconds) {
  const Clock::time_point deadline = After(seconds);
  // The program can be reaped only once, so later calls answer from `status_`. A limit of 0 still
  // checks once.
  while (!status_) {
    int status = 0;
    rusage usage{};
    if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
      // Follows the shell's custom for signals: an end by SIGKILL, number 9, gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      // Linux gives this figure in kilobytes, so 204800 becomes 200.
      peakMegabytes_ = usage.ru_maxrss / 1024.0;
    } else if (Clock::now() >= deadline) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  return status_;
}

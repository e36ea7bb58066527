#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// Another program, started without a shell, that its caller talks to by lines. It is stopped with its object if it is
// still running then: asked first, and killed if it does not end within 20 seconds. Its standard error goes to
// `errorFile`, or to the caller's own when that is empty.
class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> arguments;    // the program first
    std::vector<std::string> environment;  // "NAME=value", added to the caller's own
    std::string errorFile;
  };

  explicit ChildProcess(const Options& options);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void WriteLine(std::string_view line);
  // The next line of standard output, without its line break; none if the program has closed it or `seconds` of real
  // time have passed.
  std::optional<std::string> ReadLine(double seconds);
  // The exit status once the program has ended, within `seconds` of real time; none if it is still running then.
  std::optional<int> Wait(double seconds);

  pid_t pid() const { return pid_; }
  // The most resident memory the program held, once `Wait` has seen it end.
  double peakMegabytes() const { return peakMegabytes_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  std::string buffered_;
  std::optional<int> status_;
  double peakMegabytes_ = 0;
};

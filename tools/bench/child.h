#pragma once

#include <string>
#include <vector>

// Another program, run to its end with its standard output read line by line.
struct ChildRun {
  std::vector<std::string> lines;
  double secondsToFirstLine = 0;  // from just before the start of the process
  double peakMegabytes = 0;       // of resident memory
  int exitCode = 0;
};

// Throws std::runtime_error when the program cannot be started. `environment` entries are NAME=VALUE, added to ours.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

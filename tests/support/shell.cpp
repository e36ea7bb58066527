/*
 * Collects the command's output from a pipe until it closes, then expects an exit status of zero.
 */
#include "tests/support/shell.h"

#include <gtest/gtest.h>

#include <cstdio>

std::string Shell(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  for (int byte; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
  return output;
}

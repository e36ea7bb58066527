// Reads localisation files into one table, as the game does, and fails with the file and the line of a fault.

#include <cstdio>
#include <exception>

#include "engine/core/read_file.h"
#include "engine/ui/text/text_table.h"

int main(int argc, char** argv) try {
  Engine::TextTable table;
  for (int i = 1; i < argc; ++i) table.Add(Engine::ReadFile(argv[i]).value(), argv[i]);
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}

/*
 * Turns the options into a Session, then answers each line of standard input with one on standard
 * output until the input ends or the game quits. One session serves the whole input, so a command
 * starts from the state the last one left. An exception that gets out of this block is reported on
 * standard error, and the process returns 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/command_line.h"
#include "tools/playtest/console/commands.h"
#include "tools/playtest/driver/session.h"

int main(int argc, char** argv) {
  Session::Options options;
  std::string size = "720x1280";

  CLI::App commandLine("The whole game without a window, driven by commands on standard input.", "playtest");
  commandLine.add_option("--data-dir", options.dataFolder, "Where saves are kept")->required()->check(CheckDataFolder);
  commandLine.add_option("--assets", options.assetFolder, "The baked assets")->check(CLI::ExistingDirectory);
  commandLine.add_option("--seed", options.host.seed, "Of every random source");
  commandLine.add_option("--fps", options.host.framesPerSecond, "Of the virtual clock")->check(CLI::Range(1, 1000));
  commandLine.add_option("--size", size, "The screen's, as WxH")->check(CheckScreenSize);
  commandLine.add_flag("--draw", options.host.draw, "Draw every frame");
  std::vector<std::string> pieces;
  commandLine.add_option("--pieces", pieces, "Make every world of these pieces alone, as ID,ID...")->delimiter(',');
  CLI11_PARSE(commandLine, argc, argv);
  options.host.size = *ParseScreenSize(size);

  try {
    Session session(options);
    if (!pieces.empty()) session.PlayOnly(pieces);
    // The quit is tested first, so that the loop does not wait for another line after it.
    for (std::string line; !session.hasQuit() && std::getline(std::cin, line);) {
      // std::endl flushes, so a program at the other end of a pipe can read this answer before it
      // sends more.
      std::cout << RunCommand(session, line) << std::endl;
    }
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
}

/*
 * Starts the desktop game. Options begin with built-in defaults, the command line overwrites some
 * of them, and Play builds the host and the application and runs frames until RunFrame returns
 * false. Exceptions thrown on the way reach main, which prints them and exits with 1.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/command_line.h"
#include "app/tumbo.h"
#include "engine/host/desktop/desktop_host.h"
#include "engine/scene/scene.h"

using namespace Engine;

namespace {

void Play(Application::Options options, std::optional<ScreenSize> size) {
  // Filled in only now, since finding the default can throw and need not be tried when --data-dir
  // was given.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  RegisterAllClasses();
  DesktopHost host({.title = options.name, .iconFile = options.assetFolder + "/textures/Icon.png", .size = size});
  Application application(host, options);
  // The option's check covers only a folder given by the user, so a default folder without the
  // game's data shows up here.
  if (Scene::name() != options.firstScene)
    throw std::runtime_error("Cannot start from the assets in " + options.assetFolder + '.');
  while (application.RunFrame()) {
  }
}

int Run(int argc, char** argv) {
  Application::Options options = TumboOptions(BakedAssetFolder(), "");
  std::string size;

  CLI::App commandLine("Tumbo, a one-tap runner. Click or press Space to jump and turn; Escape goes back.", "tumbo");
  commandLine.set_version_flag("--version", options.name + ' ' + options.version);
  commandLine.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: ~/.local/share/tumbo)")
      ->type_name("DIR")
      ->check(CheckDataFolder);
  commandLine.add_option("--assets", options.assetFolder, "The baked assets (default: beside the program)")
      ->type_name("DIR")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
  commandLine.add_option("--size", size, "The window's size (default: what fits the display)")
      ->type_name("WxH")
      ->check(CheckScreenSize);
  // Returns from Run on --help, --version or a bad option, with CLI11's exit code, so no window
  // opens for them.
  CLI11_PARSE(commandLine, argc, argv);

  Play(options, ParseScreenSize(size));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tumbo: %s\n", failure.what());
    return 1;
  }
}

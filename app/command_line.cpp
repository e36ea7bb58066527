/*
 * Reads and checks the texts of the programs' options and works out where saves go, asking the
 * environment first and the password database last.
 */
#include "app/command_line.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

using namespace Engine;

namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
  if (const passwd* user = getpwuid(getuid()); user && IsAbsolute(user->pw_dir)) return user->pw_dir;
  throw std::runtime_error("There is no home folder to keep the saves in; name a folder with --data-dir.");
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  const std::vector<std::string_view> sides = Split(text, "x");
  if (sides.size() != 2) return std::nullopt;
  // What is not a number becomes 0 and so fails the lower limit: "16x8192" passes, "15x8192" and
  // "ax720" do not.
  const int width = ParseInt(sides[0]).value_or(0), height = ParseInt(sides[1]).value_or(0);
  if (std::min(width, height) < 16 || std::max(width, height) > 8192) return std::nullopt;
  return ScreenSize{width, height};
}

std::string CheckScreenSize(const std::string& text) {
  return ParseScreenSize(text) ? "" : "expected a size such as 720x1280, with sides from 16 to 8192";
}

std::string CheckDataFolder(const std::string& text) { return text.empty() ? "expected the name of a folder" : ""; }

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The home folder is looked up only when XDG_DATA_HOME is unset or relative, so an absolute path
  // there also avoids the exception.
  return (IsAbsolute(dataHome) ? dataHome : HomeFolder() + "/.local/share") + "/tumbo";
}

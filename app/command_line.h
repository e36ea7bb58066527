#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/host.h"

// What the programs' options have in common.

// "720x1280"; nothing for any other text, or a side outside 16 to 8192.
std::optional<Engine::ScreenSize> ParseScreenSize(std::string_view text);

// The problem with such a text, or an empty one: the form of an option's check.
std::string CheckScreenSize(const std::string& text);

// The problem with a data folder's name: an empty one is refused, since it would put the save at the root.
std::string CheckDataFolder(const std::string& text);

// "$XDG_DATA_HOME/tumbo", else "~/.local/share/tumbo". Throws std::runtime_error when there is no home either.
std::string DefaultDataFolder();

/*
 * Reads the offered languages straight from the baked files, so that a test can compare them with
 * what the options show. The settings give the codes and their order; the text table gives each
 * name, from the @LANGUAGE_NAME row in the column headed by that code.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tumbo.h"
#include "engine/core/text.h"

// The languages of the baked LanguageSettings, in the order that the options step through them, each with the name
// that the options show for it.
struct OfferedLanguage {
  std::string code, name;
};

inline std::vector<OfferedLanguage> OfferedLanguages() {
  const auto read = [](const std::string& file) {
    std::ifstream stream(BakedAssetFolder() + '/' + file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
  };
  const auto cells = [](std::string_view line) {
    std::vector<std::string> cells;
    for (const std::string_view cell : Engine::Split(line, ",")) cells.emplace_back(cell);
    return cells;
  };
  std::vector<std::string> header, names;
  std::istringstream table(read("text/game.csv"));
  for (std::string line; std::getline(table, line);) {
    if (header.empty()) header = cells(line);
    if (line.starts_with("@LANGUAGE_NAME,")) names = cells(line);
  }
  std::vector<OfferedLanguage> languages;
  // Exceptions stay on and comments in the file are ignored. A settings file that couldn't be
  // opened reads as empty text, and so throws here.
  const auto settings = nlohmann::json::parse(read("config/LanguageSettings.json"), nullptr, true, true);
  for (const auto& setting : settings["settings"]) {
    const std::string code = setting["language"];
    const auto column = std::ranges::find(header, code);
    // The name is empty if no column has the code or if the name row is too short: with four
    // cells, column index 4 is already out of range.
    languages.push_back({code, column < header.end() && column - header.begin() < std::ssize(names)
                                   ? names[column - header.begin()]
                                   : ""});
  }
  return languages;
}

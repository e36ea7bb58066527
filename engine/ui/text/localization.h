#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Every enabled behaviour of the scene that implements this hears of a change of language.
class LocalizeListener {
 public:
  virtual void OnLocalize() = 0;

 protected:
  ~LocalizeListener() = default;
};

// The table of texts, read on first use from the CSV files under "text/". A header row names the languages after its
// first cell, and every other row begins with its key.
class Localization {
 public:
  // Answers the bytes of a whole table, or nothing to leave it to the shipped one.
  using LoadFunction = std::function<std::optional<std::string>()>;

  // The key itself when the table lacks it; the first language's text when the current one has none.
  static std::string Get(std::string_view key);
  // Null when the table lacks the key. Good until the table is loaded again.
  static const std::string* Find(std::string_view key);

  // The table's first language until one is set.
  static const std::string& language();
  static void setLanguage(const std::string& language);
  static const std::vector<std::string>& knownLanguages();

  static void setLoadFunction(LoadFunction load);
  // The next look-up reads the table again.
  static void MarkAsNotLoaded();

  // Changes with the language and with the table.
  static uint32_t generation();
};

}  // namespace Engine

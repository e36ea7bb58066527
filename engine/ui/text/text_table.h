#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Texts by key and language, gathered from CSV files. "\n" in a cell stands for a line break.
class TextTable {
 public:
  // Adds the languages that are new, and every row. Throws DataError, naming the file and the line, for an open
  // quote, a row longer than the header or a key that is there already; the rows before it stay.
  void Add(std::string_view csv, const std::string& fileName);

  const std::vector<std::string>& languages() const { return languages_; }

  // Null when the key is lacking; the first language's text when that language has none.
  const std::string* Find(std::string_view key, std::string_view language) const;

 private:
  size_t IndexOf(std::string_view language) const;

  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>, std::less<>> rows_;
};

}  // namespace Engine

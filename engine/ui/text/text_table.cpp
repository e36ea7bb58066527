/*
 * Parses CSV text into rows of cells and files them by key, with one text per language. A
 * language's place in languages_ is also its place in a row's vector, so languages are appended
 * and never reordered. Several files can be added in turn; a row keeps the length it had when it
 * was added, and Find allows for that.
 */
#include "engine/ui/text/text_table.h"

#include <algorithm>

#include "engine/core/data_node.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

// Left in place, it would hide a quote that opens the first cell.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Holds a view and a reference, so the text and the file name must outlive it.
class CsvReader {
 public:
  CsvReader(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {
    Take(kByteOrderMark);
  }

  // Empty at the end. Blank lines are passed over.
  std::vector<std::string> NextRow() {
    while (Take("\r") || Take("\n")) continue;
    // A row that is there has at least one cell, so an empty result can only mean the end.
    if (at_ == text_.size()) return {};
    rowStart_ = at_;
    std::vector<std::string> cells;
    do {
      cells.push_back(ReplaceAll(Take("\"") ? QuotedCell() : PlainCell(), "\\n", "\n"));
    } while (Take(","));
    return cells;
  }

  // Names the line on which the row begins, even if a quoted cell runs over several.
  [[noreturn]] void Fail(const std::string& problem) const {
    const auto line = 1 + std::ranges::count(text_.substr(0, rowStart_), '\n');
    throw DataError(fileName_ + ": line " + std::to_string(line) + ": " + problem);
  }

 private:
  bool Take(std::string_view token) {
    const bool isThere = text_.substr(at_).starts_with(token);
    if (isThere) at_ += token.size();
    return isThere;
  }

  std::string PlainCell() {
    // Stops before the comma or line end, which NextRow takes.
    const size_t start = std::exchange(at_, std::min(text_.find_first_of(",\r\n", at_), text_.size()));
    return std::string(text_.substr(start, at_ - start));
  }

  std::string QuotedCell() {
    for (std::string cell;; cell += text_[at_++]) {
      if (at_ == text_.size()) Fail("a quote is never closed");
      // Of a doubled quote, the first is taken here and the loop's step appends the second, so ""
      // yields one. Text between the closing quote and the comma is added as it stands.
      if (Take("\"") && !text_.substr(at_).starts_with('"')) return cell + PlainCell();
    }
  }

  std::string_view text_;
  const std::string& fileName_;
  size_t at_ = 0, rowStart_ = 0;
};

}  // namespace

void TextTable::Add(std::string_view csv, const std::string& fileName) {
  CsvReader reader(csv, fileName);
  const std::vector<std::string> header = reader.NextRow();
  for (size_t column = 1; column < header.size(); ++column) {
    if (IndexOf(header[column]) == languages_.size()) languages_.push_back(header[column]);
  }
  for (auto cells = reader.NextRow(); !cells.empty(); cells = reader.NextRow()) {
    // This check also keeps header[column] in range below. Shorter rows are fine: their missing
    // texts stay empty.
    if (cells.size() > header.size()) reader.Fail("more cells than the header has; quote a text with a comma");
    // At least one slot, so that Find can fall back on the first even if no language is named.
    const auto [row, isNew] = rows_.try_emplace(cells[0], std::max<size_t>(languages_.size(), 1));
    if (!isNew) reader.Fail(cells[0] + " is there already");
    for (size_t column = 1; column < cells.size(); ++column)
      row->second[IndexOf(header[column])] = std::move(cells[column]);
  }
}

// If a row was added with two languages and a third came later, index 2 lies past its end and the
// first text is answered. That text may itself be empty.
const std::string* TextTable::Find(std::string_view key, std::string_view language) const {
  const auto row = rows_.find(key);
  if (row == rows_.end()) return nullptr;
  const std::vector<std::string>& texts = row->second;
  const size_t index = IndexOf(language);
  return index < texts.size() && !texts[index].empty() ? &texts[index] : &texts[0];
}

// Answers the number of languages for one that is unknown; Add and Find both rely on it.
size_t TextTable::IndexOf(std::string_view language) const {
  return std::ranges::find(languages_, language) - languages_.begin();
}

}  // namespace Engine

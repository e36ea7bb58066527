// The localisation table as a language pack or a damaged shipped file holds it, and texts looked up in it: keys after
// "@", formats and their arguments after "|", lines after "|||". The input is the table, then texts, each after a
// zero byte.

#include "engine/ui/text/text_table.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/data_node.h"
#include "engine/core/text.h"
#include "engine/ui/text/localization.h"
#include "framework/ui/text/localization2.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts =
      Split(std::string_view(reinterpret_cast<const char*>(data), size), std::string_view("\0", 1));
  const std::string table(parts.front());

  TextTable direct;
  try {
    direct.Add(table, "fuzzed.csv");
  } catch (const DataError&) {
  }
  for (const std::string& language : direct.languages()) {
    for (const std::string_view key : parts) direct.Find(key, language);
  }

  Localization::setLoadFunction([&] { return std::optional(table); });
  Localization::MarkAsNotLoaded();
  for (const std::string_view text : parts) Orvane::Localization2::Get(text);
  return 0;
}

#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

// The entry for all text that the player reads.
class Localization2 : public SingletonSO<Localization2> {
 public:
  static void Describe(Engine::Fields<Localization2>& fields);

  // "@KEY" is looked up in the table, and stays as it is when the table lacks it. "|" joins a format and up to eight
  // arguments, each a key or plain text, and "|||" joins lines: "@BEST|120|||@AGAIN".
  static std::string Get(std::string_view text);

  // A key or plain text.
  static std::string GetTextSingle(std::string_view text);
  // One line. With too many arguments the format is left unfilled.
  static std::string GetTextMulti(std::string_view text);

  // An authored format as it stands, bars and all, unless it begins with "@".
  static std::string ResolveFormat(std::string_view format) {
    return format.starts_with('@') ? Get(format) : std::string(format);
  }

  // Has the table read from the language pack from now on. False when no pack is configured.
  static bool SetLoadFunction(bool force);
  // Has the next lookup read the table again.
  static void ReloadData();

  std::string languagePackFilepath;  // among the shipped data files

  // For authoring tools: where the table is kept, and where it is downloaded to.
  std::string sheedId;
  std::string workSheetName;
  std::string sheetDownloadFilepath = "Assets/ORVANE/Resources/Localization.csv";
};

}  // namespace Orvane

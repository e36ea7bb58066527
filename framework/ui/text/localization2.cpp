/*
 * Turns an authored string into the text the player reads: Get cuts it into lines, GetTextMulti
 * cuts a line into a format and arguments, and GetTextSingle looks up each piece that begins with
 * "@". SetLoadFunction and ReloadData settle where the table comes from and when it is read again.
 */
#include "framework/ui/text/localization2.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/ui/text/localization.h"
#include "framework/state/files/streaming_asset_util.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr size_t kMostArguments = 8;

}  // namespace

void Localization2::Describe(Fields<Localization2>& fields) {
  fields.Add("languagePackFilepath", &Localization2::languagePackFilepath)
      .Add("sheedId", &Localization2::sheedId)
      .Add("workSheetName", &Localization2::workSheetName)
      .Add("sheetDownloadFilepath", &Localization2::sheetDownloadFilepath);
}

std::string Localization2::Get(std::string_view text) {
  std::string lines;
  // "|||" has to be split before "|", which would cut it to pieces: "@BEST|120|||@AGAIN" gives the
  // lines "@BEST|120" and "@AGAIN". Each line adds a break, so the last one is taken off below.
  for (const std::string_view line : Split(text, "|||")) lines += GetTextMulti(line) + '\n';
  lines.pop_back();
  return lines;
}

std::string Localization2::GetTextSingle(std::string_view text) {
  return text.starts_with('@') ? Localization::Get(text) : std::string(text);
}

std::string Localization2::GetTextMulti(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, "|");
  const std::string format = GetTextSingle(pieces.front());
  if (pieces.size() == 1 || pieces.size() > 1 + kMostArguments) return format;

  std::vector<FormatArgument> arguments;
  for (const std::string_view piece : std::span(pieces).subspan(1)) arguments.emplace_back(GetTextSingle(piece));
  return FormatList(format, arguments);
}

bool Localization2::SetLoadFunction(bool /*force*/) {
  if (instance().languagePackFilepath.empty()) return false;
  // The path is looked up when the table is loaded, not here, so a later change of it still
  // counts.
  Localization::setLoadFunction([] { return StreamingAssetUtil::ReadBytes(instance().languagePackFilepath, false); });
  return true;
}

void Localization2::ReloadData() {
  Localization::MarkAsNotLoaded();
  SetLoadFunction(false);
}

}  // namespace Orvane

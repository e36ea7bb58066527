#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "framework/foundation/platform/platform_util.h"

namespace Orvane::PlatformUtil {
namespace {

constexpr std::string_view kStringDelimiter = "\n";
constexpr std::string_view kFilenameUnknown = "<filename unknown>";

PCRE2_SPTR Units(const char* text) { return reinterpret_cast<PCRE2_SPTR>(text); }

pcre2_code* Compile(const std::string& pattern) {
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  return pcre2_compile(Units(pattern.c_str()), pattern.size(), 0, &error, &errorOffset, nullptr);
}

// Compiled once and never freed, since other threads may log until the process ends.
struct FrameRegexes {
  static const FrameRegexes& Get() {
    constexpr const char* kFrame = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\))";
    constexpr const char* kFileInfo = R"( .*[/|\\](?<file>.+):(?<line>\d+))";
    static const FrameRegexes regexes{Compile(std::string(kFrame) + kFileInfo), Compile(kFrame)};
    return regexes;
  }

  const pcre2_code* withFileInfo;
  const pcre2_code* withoutFileInfo;
};

// The matches of a pattern in one line, from left to right.
class Matches {
 public:
  Matches(const pcre2_code* regex, std::string_view line)
      : regex_(regex),
        line_(line),
        data_(pcre2_match_data_create_from_pattern(regex, nullptr), pcre2_match_data_free) {}

  bool Next() {
    if (pcre2_match(regex_, Units(line_.data()), line_.size(), from_, 0, data_.get(), nullptr) < 0) return false;
    from_ = pcre2_get_ovector_pointer(data_.get())[1];
    return true;
  }

  // Nothing when the pattern has no such group.
  std::optional<std::string> Group(const char* name) const {
    const int number = pcre2_substring_number_from_name(regex_, Units(name));
    if (number < 0) return std::nullopt;
    const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(data_.get()) + 2 * number;
    return std::string(line_.substr(ends[0], ends[1] - ends[0]));
  }

 private:
  const pcre2_code* regex_;
  std::string_view line_;
  std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data_;
  size_t from_ = 0;
};

const pcre2_code* RegexFor(std::string_view firstLine) {
  for (const pcre2_code* regex : {FrameRegexes::Get().withFileInfo, FrameRegexes::Get().withoutFileInfo}) {
    Matches matches(regex, firstLine);
    if (matches.Next() && !matches.Next()) return regex;
  }
  return nullptr;
}

std::optional<StackFrame> ParseFrameString(const pcre2_code* regex, std::string_view frame) {
  Matches match(regex, frame);
  if (!match.Next()) return std::nullopt;
  const std::string className = *match.Group("class"), method = *match.Group("method");
  const std::optional<std::string> file = match.Group("file");
  if (!file || *file == kFilenameUnknown) return StackFrame{className, method, className, "0"};
  return StackFrame{className, method, *file, *match.Group("line")};
}

}  // namespace

std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace) {
  const std::vector<std::string_view> lines = Engine::Split(stackTrace, kStringDelimiter);
  const pcre2_code* regex = RegexFor(lines.front());
  if (!regex) return {};
  std::vector<StackFrame> frames;
  for (const std::string_view line : lines) {
    if (auto frame = ParseFrameString(regex, line)) frames.push_back(std::move(*frame));
  }
  return frames;
}

std::string ParseStackTraceToString(std::string_view stackTrace) {
  std::string text;
  for (const StackFrame& frame : ParseStackTrace(stackTrace)) {
    text += Engine::Format("<{0}, L{1}> {2}:: {3}\n", frame.file, frame.line, frame.class_, frame.method);
  }
  return text;
}

}  // namespace Orvane::PlatformUtil

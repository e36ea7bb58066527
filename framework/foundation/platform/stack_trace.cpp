#include <optional>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "framework/foundation/platform/platform_util.h"

namespace Orvane::PlatformUtil {
namespace {

constexpr std::string_view kStringDelimiter = "\n";
constexpr std::string_view kFilenameUnknown = "<filename unknown>";
constexpr size_t kNone = std::string_view::npos;

// A frame is what the first match of one of these patterns finds in a line, from the left and greedy:
//   without file info  (?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\)
//   with file info     the same, then  .*[/|\\](?<file>.+):(?<line>\d+)
// A backtracking engine takes time that grows with a power of the line's length on lines such as one of 100,000 "(",
// and traces come from outside (a download's report carries its address). So the match is worked out here in one
// pass per line: each greedy part takes the rightmost place from which the rest can still match, and the rest only
// ever asks that the "(" lie before some position.

bool IsSpace(char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); }
bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }
bool IsSeparator(char letter) { return letter == '/' || letter == '|' || letter == '\\'; }

struct FrameMatch {
  std::string_view class_, method;
  std::optional<std::string_view> file, line;
};

// The position that the arguments' "(" must lie before, with the location where the pattern asks for one.
std::optional<size_t> ArgumentsLimit(std::string_view text, bool withFileInfo, FrameMatch& match) {
  if (!withFileInfo) {
    const size_t close = text.rfind(')');
    return close == kNone ? std::nullopt : std::optional(close);
  }
  size_t colon = kNone;
  for (size_t at = text.size(); at-- > 1;) {
    if (text[at - 1] == ':' && IsDigit(text[at])) {
      colon = at - 1;
      break;
    }
  }
  if (colon == kNone || colon < 2) return std::nullopt;
  size_t separator = kNone;
  for (size_t at = colon - 1; at-- > 0;) {
    if (IsSeparator(text[at])) {
      separator = at;
      break;
    }
  }
  if (separator == kNone || separator < 2) return std::nullopt;
  size_t close = kNone;
  for (size_t at = separator - 1; at-- > 0;) {
    if (text[at] == ')' && text[at + 1] == ' ') {
      close = at;
      break;
    }
  }
  if (close == kNone) return std::nullopt;
  size_t digits = colon + 1;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  match.file = text.substr(separator + 1, colon - separator - 1);
  match.line = text.substr(colon + 1, digits - colon - 1);
  return close;
}

std::optional<FrameMatch> MatchFrame(std::string_view text, bool withFileInfo) {
  FrameMatch match;
  const std::optional<size_t> limit = ArgumentsLimit(text, withFileInfo, match);
  if (!limit) return std::nullopt;

  // openBefore[i]: the last "(" before i. methodStop[i]: where a method that starts at i must end.
  const size_t size = text.size();
  std::vector<size_t> openBefore(size + 1, kNone), methodStop(size + 1, size);
  for (size_t at = 0; at < size; ++at) openBefore[at + 1] = text[at] == '(' ? at : openBefore[at];
  for (size_t at = size; at-- > 0;) methodStop[at] = IsSpace(text[at]) || text[at] == '.' ? at : methodStop[at + 1];

  for (size_t start = 0; start < size;) {
    if (IsSpace(text[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < size && !IsSpace(text[end])) ++end;
    for (size_t dot = end; dot-- > start + 1;) {
      if (text[dot] != '.') continue;
      const size_t stop = methodStop[dot + 1];
      if (stop == dot + 1) continue;
      size_t methodEnd = kNone;
      if (stop + 1 < *limit && IsSpace(text[stop]) && text[stop + 1] == '(') {
        methodEnd = stop;
      } else if (const size_t open = openBefore[std::min(stop, *limit)]; open != kNone && open >= dot + 2) {
        methodEnd = open;
      }
      if (methodEnd == kNone) continue;
      match.class_ = text.substr(start, dot - start);
      match.method = text.substr(dot + 1, methodEnd - dot - 1);
      return match;
    }
    start = end;
  }
  return std::nullopt;
}

std::optional<StackFrame> ParseFrameString(bool withFileInfo, std::string_view frame) {
  const std::optional<FrameMatch> match = MatchFrame(frame, withFileInfo);
  if (!match) return std::nullopt;
  const std::string className(match->class_), method(match->method);
  if (!match->file || *match->file == kFilenameUnknown) return StackFrame{className, method, className, "0"};
  return StackFrame{className, method, std::string(*match->file), std::string(*match->line)};
}

}  // namespace

// The first line picks the pattern that has exactly one match in it; neither pattern can match twice in one line.
std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace) {
  const std::vector<std::string_view> lines = Engine::Split(stackTrace, kStringDelimiter);
  bool withFileInfo = true;
  if (!MatchFrame(lines.front(), true)) {
    if (!MatchFrame(lines.front(), false)) return {};
    withFileInfo = false;
  }
  std::vector<StackFrame> frames;
  for (const std::string_view line : lines) {
    if (auto frame = ParseFrameString(withFileInfo, line)) frames.push_back(std::move(*frame));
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

/*
 * Both functions build their text in one static string, emptied at the start of each call, and
 * return a copy of it.
 */
#include "framework/foundation/text/string_util.h"

namespace Orvane::StringUtil::Detail {
namespace {

std::string& EmptyBuilder() {
  static std::string builder;
  builder.clear();
  return builder;
}

}  // namespace

std::string Join(std::string_view separator, const Values& values) {
  std::string& builder = EmptyBuilder();
  for (size_t i = 0; i < values.size(); ++i) builder.append(i == 0 ? "" : separator).append(values[i].Text());
  return builder;
}

std::string Combine(const Values& values) {
  std::string& builder = EmptyBuilder();
  // The separator depends on the text so far, not on the value: "", "a", "", "b" give "a//b".
  for (const Engine::FormatArgument& value : values) builder.append(builder.empty() ? "" : "/").append(value.Text());
  return builder;
}

}  // namespace Orvane::StringUtil::Detail

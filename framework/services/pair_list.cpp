#include "framework/services/pair_list.h"

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

using namespace Engine;

namespace Orvane::PairList {

std::vector<Pair> Parse(std::string_view text) {
  std::vector<Pair> pairs;
  for (const std::string_view piece : Split(text, "|")) {
    const std::vector<std::string_view> parts = Split(piece, ":");
    const std::optional<int> value = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
    if (value) pairs.push_back({std::string(parts[0]), *value});
  }
  return pairs;
}

std::string Text(const std::vector<Pair>& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) text += Format("|{0}:{1}", key, value);
  return text;
}

}  // namespace Orvane::PairList

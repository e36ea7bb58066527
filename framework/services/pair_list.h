#pragma once

#include <string>
#include <string_view>
#include <vector>

// The form in which the services store a table of numbers as one text: "|key:value|key:value".
namespace Orvane::PairList {

struct Pair {
  std::string key;
  int value = 0;
};

// Skips every piece that does not parse.
std::vector<Pair> Parse(std::string_view text);

std::string Text(const std::vector<Pair>& pairs);

}  // namespace Orvane::PairList

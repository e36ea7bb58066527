/*
 * Decodes a run-length picture by taking pairs of words off the front of the bytes, filling one
 * row at a time and handing it to SetPixels.
 */
#include "engine/render/texture_runs.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

constexpr uint32_t kLongestSide = 8192;

// Two zeros when the bytes have run out.
std::pair<uint32_t, uint32_t> TakePair(std::string_view& bytes) {
  uint32_t words[2] = {};
  if (bytes.size() >= sizeof words) {
    std::memcpy(words, bytes.data(), sizeof words);
    bytes.remove_prefix(sizeof words);
  }
  return {words[0], words[1]};
}

}  // namespace

std::shared_ptr<Texture> DecodeRuns(std::string_view bytes) {
  const auto [width, height] = TakePair(bytes);
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return nullptr;
  auto texture = std::make_shared<Texture>(width, height);
  std::vector<uint32_t> row(width);
  for (int y = 0; y < texture->height(); ++y) {
    for (uint32_t x = 0; x < width;) {
      const auto [count, pixel] = TakePair(bytes);
      // Truncated bytes give a count of 0 and end here too, so the loop cannot stall. In a row of
      // 4 with 3 filled, a count of 2 fails, as only 1 is left.
      if (count == 0 || count > width - x) return nullptr;
      std::fill_n(&row[x], count, pixel);
      x += count;
    }
    texture->SetPixels({0, y, texture->width(), 1}, row);
  }
  return texture;
}

}  // namespace Engine

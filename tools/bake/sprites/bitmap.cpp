/*
 * Reads and writes pictures through stb, and prepares their edges for texture filtering. Nearest
 * clamps its coordinates into the picture, which lets BleedColors and PasteWithRim look past the
 * border; the picture must have at least one pixel for that.
 */
#include "tools/bake/sprites/bitmap.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

Bitmap Bitmap::ReadPng(const std::string& path) {
  int width = 0, height = 0;
  // Asks for four channels whatever the file has, to match the layout of Pixel that the copy
  // relies on.
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &width, &height, nullptr, 4),
                                                        &stbi_image_free);
  if (!bytes) throw std::runtime_error(path + ": " + stbi_failure_reason());
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.pixels_.data(), bytes.get(), bitmap.pixels_.size() * sizeof(Pixel));
  return bitmap;
}

void Bitmap::WritePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), 0))
    throw std::runtime_error(path + ": cannot be written");
}

void Bitmap::WriteRuns(const std::string& path) const {
  std::vector<uint32_t> words{static_cast<uint32_t>(width_), static_cast<uint32_t>(height_)};
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const auto pixel = std::bit_cast<uint32_t>(Nearest(x, y));
      // Each run is a count and a pixel, and starts afresh on every row, the bottom one first. A
      // single row of A A B becomes 3, 1, 2, A, 1, B.
      if (x == 0 || pixel != words.back()) words.insert(words.end(), {0, pixel});
      ++words[words.size() - 2];
    }
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(uint32_t));
  if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; });
}

void Bitmap::BleedColors() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Filled pixels stay at alpha 0, which ColorAround never picks, so colour spreads by one
      // pixel only and the order of the loop does not matter.
      if (At(x, y).a == 0) At(x, y) = ColorAround(x, y);
    }
  }
}

void Bitmap::PasteWithRim(const Bitmap& source, int left, int top) {
  // At does not check its range, so the target needs a free pixel on every side: a source of 10 by
  // 6 writes 12 by 8.
  for (int y = -1; y <= source.height_; ++y) {
    for (int x = -1; x <= source.width_; ++x) At(left + x, top + y) = source.Nearest(x, y);
  }
}

const Bitmap::Pixel& Bitmap::Nearest(int x, int y) const {
  return pixels_[static_cast<size_t>(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1)];
}

// That of the most opaque neighbour, but clear.
Bitmap::Pixel Bitmap::ColorAround(int x, int y) const {
  Pixel best{};
  for (int down = -1; down <= 1; ++down) {
    for (int across = -1; across <= 1; ++across) {
      if (const Pixel& neighbour = Nearest(x + across, y + down); neighbour.a > best.a) best = neighbour;
    }
  }
  return {best.r, best.g, best.b, 0};
}

// Texture's reading and writing of image files, which hold their top row first.

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// stb_image refuses a picture with a longer side, and Decode then returns null.
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

#include "engine/render/texture.h"

namespace Engine {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  // stb_image takes the length as an int, so longer input is turned away before the cast.
  if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
  int width = 0, height = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds, so each pixel fills one uint32_t.
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channels, 4),
      stbi_image_free);
  if (!rows) return nullptr;

  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    // Turns the picture over: with a height of 4, row 0 here comes from row 3 of the file.
    std::memcpy(&texture->pixels_[y * width], rows.get() + (height - 1 - y) * width * 4, width * 4);
  }
  return texture;
}

std::string Texture::EncodePng() const {
  std::string file;
  const std::vector<uint32_t>& pixels = Pixels();
  if (pixels.empty()) return file;
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
  };
  // Starting at the last row with a negative stride makes the writer walk down from the top
  // without a flipped copy.
  stbi_write_png_to_func(append, &file, width_, height_, 4, &pixels[(height_ - 1) * width_], -width_ * 4);
  return file;
}

}  // namespace Engine

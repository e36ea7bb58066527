/*
 * Loads pictures and gives access to their pixels, which may have been dropped from memory. Reads
 * go through Pixels(), which fetches dropped pixels from the file again; file_ tells whether that
 * is possible. Writes end in SetPixels, which clears file_ and widens changed_, so an edited
 * picture stays in memory from then on.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/render/shape_textures.h"
#include "engine/render/texture_runs.h"

namespace Engine {
namespace {

constexpr int kLongestSide = 16384;

int Wrapped(int index, int count, TextureWrap wrap) {
  // The second remainder lifts negative indices: with Repeat and a count of 4, -1 gives -1, then
  // 3. Clamp gives 0.
  return wrap == TextureWrap::Repeat ? (index % count + count) % count : std::clamp(index, 0, count - 1);
}

std::shared_ptr<Texture> ReadImage(const std::string& path) {
  // The first extension that exists decides. If that file cannot be decoded, this throws instead
  // of trying the next one.
  for (const char* extension : {".runs", ".png", ".jpg"}) {
    const std::string file = "textures/" + path + extension;
    const std::optional<std::string> bytes = Resources::ReadBytes(file);
    if (!bytes) continue;
    const bool isRuns = file.ends_with(".runs");
    if (auto texture = isRuns ? DecodeRuns(*bytes) : Texture::Decode(*bytes)) return texture;
    throw DataError(file + (isRuns ? ": its runs do not fill the picture" : ": not a PNG or JPEG picture"));
  }
  return nullptr;
}

}  // namespace

Texture::Texture(int width, int height, WithoutPixels) : width_(width), height_(height) {
  if (std::min(width, height) < 0 || std::max(width, height) > kLongestSide) {
    throw std::invalid_argument(Format("A texture cannot be {0} by {1} pixels.", width, height));
  }
}

Texture::Texture(int width, int height, TextureFormat format, bool mipmaps) : Texture(width, height, WithoutPixels()) {
  format_ = format;
  mipmaps_ = mipmaps;
  pixels_.assign(width * height, alphaFloor());
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::shared_ptr<Texture> texture = ReadImage(path);
  // Set after decoding, because SetPixels, which DecodeRuns uses, clears it. A built-in shape gets
  // no file_, so its pixels are never let go.
  if (texture) texture->file_ = path;
  if (!texture) texture = MakeShapeTexture(path);
  if (texture) texture->name = path;
  return texture;
}

const std::vector<uint32_t>& Texture::Pixels() const {
  if (pixels_.empty() && isReadAgain()) {
    const std::shared_ptr<Texture> again = ReadImage(file_);
    if (!again || again->width_ != width_ || again->height_ != height_)
      throw DataError("textures/" + file_ + ": changed while the game ran");
    pixels_ = std::move(again->pixels_);
  }
  return pixels_;
}

void Texture::LetGoOfPixels() const {
  // Swapping with an empty vector frees the storage, which clear() would keep.
  if (isReadAgain()) std::vector<uint32_t>().swap(pixels_);
}

Color Texture::GetPixel(int x, int y) const {
  const std::vector<uint32_t>& pixels = Pixels();
  // A texture with a side of 0 has no pixels, and Wrapped cannot take a count of 0.
  if (pixels.empty()) return kClear;
  return Color::FromBytes(pixels[Wrapped(y, height_, wrap) * width_ + Wrapped(x, width_, wrap)]);
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at halves, hence the shift: u = 0.5 in a width of 4 gives 1.5, an even blend
  // of pixels 1 and 2. The clamp keeps the conversion to int in range.
  const Vector2 at = glm::clamp(Vector2(u * width_, v * height_) - 0.5f, -1e9f, 1e9f);
  const int x = FloorToInt(at.x), y = FloorToInt(at.y);
  const auto row = [&](int index) { return Lerp(GetPixel(x, index), GetPixel(x + 1, index), at.x - x); };
  return Lerp(row(y), row(y + 1), at.y - y);
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
  const uint32_t bytes = color.ToBytes();
  SetPixels({x, y, 1, 1}, {&bytes, 1});
}

void Texture::SetPixels(const PixelRect& area, std::span<const uint32_t> pixels) {
  if (area.empty()) return;
  // Must come before file_ is cleared: dropped pixels could not be read back afterwards.
  Pixels();
  file_.clear();
  const bool fits = !pixels_.empty() && area.Intersection({0, 0, width_, height_}) == area;
  if (!fits || std::ssize(pixels) != area.width * area.height)
    throw std::out_of_range("The pixels do not fit the texture.");

  const uint32_t floor = alphaFloor();
  for (int row = 0; row < area.height; ++row) {
    std::ranges::transform(pixels.subspan(row * area.width, area.width), &pixels_[(area.y + row) * width_ + area.x],
                           [floor](uint32_t pixel) { return pixel | floor; });
  }
  changed_ = changed_.Union(area);
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/pixel_rect.h"

namespace Engine {

// RGB24 reads back every alpha as 1.
enum class TextureFormat { RGBA32, RGB24 };
enum class TextureFilter { Bilinear, Point };
enum class TextureWrap { Clamp, Repeat };

// A picture in memory, addressed from the bottom left; (0, 0) and (1, 1) are its outer corners. What changed reaches
// the graphics device when the texture is next drawn.
//
// A picture read from a file and never changed is held only by the graphics device once it has been drawn, and read
// from the file again when its pixels are wanted: the sprite atlas alone would otherwise be held twice, 16 MB each.
class Texture {
 public:
  // Transparent black, or black without alpha. Throws std::invalid_argument for a negative or absurd size.
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
  virtual ~Texture() = default;

  // For Resources: "textures/<path>.runs", ".png" or ".jpg"; or one of the white "Shapes/Glow", "Shapes/Disc",
  // "Shapes/Ring" and "Shapes/Sparkle".
  static std::shared_ptr<Texture> Load(const std::string& path);

  // From the bytes of a PNG or JPEG file; null when they are neither.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  std::string EncodePng() const;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool hasMipmaps() const { return mipmaps_; }

  // Outside the picture, reading follows `wrap` and writing does nothing.
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, const Color& color);

  // Row by row from the bottom, as Color::ToBytes packs them.
  std::span<const uint32_t> pixels() const { return Pixels(); }
  // False while the graphics device alone holds the pixels.
  bool holdsPixels() const { return !pixels_.empty() || !isReadAgain(); }

  // Replaces an area by as many pixels, given in that order. Throws std::out_of_range unless both fit.
  void SetPixels(const PixelRect& area, std::span<const uint32_t> pixels);

  std::string name;
  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;

 protected:
  struct WithoutPixels {};
  Texture(int width, int height, WithoutPixels);

 private:
  friend class Device;

  uint32_t alphaFloor() const { return format_ == TextureFormat::RGB24 ? 0xFF000000 : 0; }
  bool isReadAgain() const { return !file_.empty(); }
  const std::vector<uint32_t>& Pixels() const;
  // Once the graphics device has all of them.
  void LetGoOfPixels() const;

  int width_, height_;
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipmaps_ = false;
  mutable std::vector<uint32_t> pixels_;
  std::string file_;  // that the pixels can be read from again, as Load names it; empty once changed
  mutable PixelRect changed_;
  mutable GpuSlot gpu_;
};

}  // namespace Engine

// Turns SVG files into textures, and packs sprites into the atlas.
//
//   bake_sprites render SVG PNG RESOLUTION
//   bake_sprites pack INDEX_JSON TEXTURE_FOLDER [SVG PNG PAGE]...   the sprites on the page "atlas" share it

#define STB_RECT_PACK_IMPLEMENTATION
#include <fmt/format.h>
#include <fmt/os.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

#include "tools/bake/sprites/bitmap.h"
#include "tools/bake/sprites/svg_file.h"

namespace {

constexpr int kLargestAtlas = 4096;  // pixels a side
// Both the page that marks a sprite for packing and the name of the atlas file.
constexpr std::string_view kAtlasPage = "atlas";

// One picture on its way into the index. `left` and `top` stay 0 for a sprite with a page of its
// own, and are set by Pack for one in the atlas.
struct Sprite {
  std::string name;
  SvgFile source;
  Bitmap bitmap;
  std::string page;
  int left = 0, top = 0;
};

void Render(const std::string& svg, const std::string& png, double resolution) {
  SvgFile(svg).Render(png, resolution);
  // The renderer only writes files, so its PNG is read back, given colour under its clear edges
  // and written over.
  Bitmap bitmap = Bitmap::ReadPng(png);
  bitmap.BleedColors();
  bitmap.WritePng(png);
}

// Places the rectangles in a texture that wide, and answers the height that they need; nothing when they do not fit.
std::optional<int> Place(std::vector<stbrp_rect>& rects, int width) {
  stbrp_context packer;
  // With a node for each pixel of width, the packer need not round widths up to a coarser grid.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&packer, width, kLargestAtlas, nodes.data(), width);
  if (!rects.empty() && !stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;
  // Starts at 1 so that an atlas without sprites still has a row.
  int height = 1;
  for (const stbrp_rect& rect : rects) height = std::max(height, rect.y + rect.h);
  return height;
}

// In the narrowest texture that is at most twice as high as wide.
Bitmap Pack(std::vector<Sprite>& sprites) {
  std::vector<stbrp_rect> rects;
  for (int i = 0; i < std::ssize(sprites); ++i) {
    const Bitmap& bitmap = sprites[i].bitmap;
    // Two pixels more each way leave room for the rim. The id leads from the rectangle back to its
    // sprite.
    if (sprites[i].page == kAtlasPage) rects.push_back({.id = i, .w = bitmap.width() + 2, .h = bitmap.height() + 2});
  }
  for (int width = 256; width <= kLargestAtlas; width *= 2) {
    const std::optional<int> height = Place(rects, width);
    // Sprites that need a height of 600 at width 256 exceed 512, so 512 is tried next. If they
    // need 300 there, the atlas is 512 by 300. Each try places all the rectangles anew.
    if (!height || *height > width * 2) continue;
    Bitmap atlas(width, *height);
    for (const stbrp_rect& rect : rects) {
      Sprite& sprite = sprites[rect.id];
      // Steps over the rim, so that the index names the sprite's own pixels.
      sprite.left = rect.x + 1;
      sprite.top = rect.y + 1;
      atlas.PasteWithRim(sprite.bitmap, sprite.left, sprite.top);
    }
    return atlas;
  }
  throw std::runtime_error("The atlas is full; move large pictures to sprites/backdrops/.");
}

std::string IndexEntry(const Sprite& sprite) {
  // Doubled braces print as single ones. "rect" is in pixels of the page, while "size" and
  // "border" are in the units of the SVG file. Reading those can throw, as the tag is parsed at
  // this point.
  return fmt::format(
      R"("{}": {{"page": "{}", "rect": [{}, {}, {}, {}], "size": [{}, {}], "border": [{}], "opaque": {}}})",
      sprite.name, sprite.page, sprite.left, sprite.top, sprite.bitmap.width(), sprite.bitmap.height(),
      sprite.source.width(), sprite.source.height(), fmt::join(sprite.source.border(), ", "), sprite.bitmap.isOpaque());
}

void BakeAtlas(const std::string& indexPath, const std::string& folder, std::span<const std::string> triples) {
  std::vector<Sprite> sprites;
  // Reads three arguments at a time, which relies on main having checked their number. The name is
  // that of the SVG file without folder and extension.
  for (size_t i = 0; i < triples.size(); i += 3) {
    const std::string name = std::filesystem::path(triples[i]).stem();
    sprites.push_back({name, SvgFile(triples[i]), Bitmap::ReadPng(triples[i + 1]), triples[i + 2]});
  }
  const auto pagePath = [&](std::string_view page) { return fmt::format("{}/{}.runs", folder, page); };
  // Pack also sets the places of the sprites, so it has to run before the index entries are made.
  Pack(sprites).WriteRuns(pagePath(kAtlasPage));
  for (const Sprite& sprite : sprites) {
    if (sprite.page != kAtlasPage) sprite.bitmap.WriteRuns(pagePath(sprite.page));
  }
  std::vector<std::string> entries;
  std::ranges::transform(sprites, std::back_inserter(entries), IndexEntry);
  // Written last, so a failure in reading, packing or writing textures leaves the old index as it
  // was.
  fmt::output_file(indexPath).print("{{\n{}\n}}\n", fmt::join(entries, ",\n"));
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "render") {
    Render(arguments[1], arguments[2], std::stod(arguments[3]));
  } else if (arguments.size() >= 3 && arguments.size() % 3 == 0 && arguments[0] == "pack") {
    // The command, index and folder make three arguments and each sprite adds three, so 9
    // arguments mean two sprites. With just three, the span is empty.
    BakeAtlas(arguments[1], arguments[2], std::span(arguments).subspan(3));
  } else {
    throw std::runtime_error("usage: bake_sprites render SVG PNG RESOLUTION | pack INDEX FOLDER [SVG PNG PAGE]...");
  }
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}

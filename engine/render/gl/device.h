#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/render_texture.h"

namespace Engine {

struct GlMesh;

// Makes the GL calls, in the host's context. Main thread only.
class Device {
 public:
  // Where a camera's picture goes in the bound framebuffer, and how the world gets there.
  struct View {
    PixelRect viewport;
    PixelRect visible;  // the part of it that may be touched
    Matrix4 worldToClip;
  };

  // The one device, which is made on first use.
  static Device& Open();
  static void Close();

  Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  // Each answers the area to draw in.
  PixelRect BindScreen();
  PixelRect BindTarget(const RenderTexture& target);

  void ClearAll(const Color& color);
  void ClearColor(const PixelRect& area, const Color& color);

  // Put off until something needs depth, which in a flat view is never. On the whole screen, most clears only move
  // what follows into a nearer slice of the depth range.
  void ClearDepth() { isDepthStale_ = true; }

  void Draw(const View& view, std::span<const DrawList::Batch> batches);
  // Hands the renderer all that is drawn so far.
  void Flush();
  // Whether drawing the batch sets every pixel that the view may touch, whatever was there: nothing drawn in them
  // before it shows.
  static bool Hides(const View& view, DrawList::Batch batch);

  // Clears a view to its background and draws it, or copies what it drew before when nothing in it has changed since
  // the frame before that: a software renderer copies a screen's backdrop as memory, without its fragment stage. A
  // view that moves still copies the calls at its start that are pictures upright on the screen, such as backdrops
  // that slide past each other. The view must be all that it may touch, and leaves the depth as it was. Answers the
  // calls that it drew.
  std::span<const DrawList::Batch> DrawOrCopy(const View& view, const Color& background,
                                              std::span<const DrawList::Batch> batches);

  // While it is on, every colour drawn or cleared gives way to a count of the times that each pixel is worked out,
  // in 255ths of its red: what the same frame asks of the renderer's fragment stage, which decides what filling the
  // screen costs. Depth is tested and written as always, so a pixel hidden by what was drawn before is not counted.
  void CountFragments(bool on) { isCounting_ = on; }
  // Draws what covers nothing on the screen and in the picture that DrawOrCopy keeps, so that the driver makes ready
  // what drawing them needs before a frame does. With `copies`, also copies the picture, blank, to the screen.
  void Warm(std::span<const DrawList::Batch> batches, bool copies);
  // Hands a texture to GL before it is first drawn.
  void Upload(const Texture& texture);
  std::shared_ptr<Texture> ReadPixels(const PixelRect& area, TextureFormat format);

 private:
  struct Instance {
    Vector4 rows[3];
    Color tint;
  };

  // Drawn off the screen upside down: that way up, copying it to the screen is a copy of rows.
  struct Picture {
    unsigned image = 0, framebuffer = 0;
    int width = 0, height = 0;
    bool isInScreenOrder = false;  // blue, green, red, as a software renderer keeps the screen
  };
  // A picture of the view that DrawOrCopy drew last. The signature holds all that the view's pixels depend on, and is
  // empty for a view that cannot be kept.
  struct Kept {
    Picture picture;
    bool isGood = false;
    std::vector<std::byte> signature, next;
  };
  // A call that is a rectangle upright on the screen: where it lies, in pixels and in whole pixels, with all that its
  // pixels depend on but where it lies; and a picture of one, made at its size.
  struct Placed {
    Vector2 low, high;
    PixelRect area;
    std::vector<std::byte> signature;
  };
  struct Scaled {
    Picture picture;
    std::vector<std::byte> signature;
    int64_t used = 0;
  };
  // Two serve a seam between two backdrops.
  static constexpr size_t kMostScaled = 2;

  static bool Describe(const View& view, const Color& background, std::span<const DrawList::Batch> batches,
                       std::vector<std::byte>& signature);
  void Keep(const View& view, const Color& background, std::span<const DrawList::Batch> batches);
  void DrawKept(const PixelRect& whole, const std::optional<Color>& background, const View& view,
                std::span<const DrawList::Batch> batches);
  // Answers whether the picture was made afresh, at a new size.
  bool DrawInto(Picture& picture, const PixelRect& whole, const std::optional<Color>& background, const View& view,
                std::span<const DrawList::Batch> batches);
  void Copy(const Picture& picture, const PixelRect& placed, const PixelRect& visible);
  static void Free(Picture& picture);
  bool PlacePictures(const View& view, std::span<const DrawList::Batch> batches);
  static bool Place(const View& view, DrawList::Batch batch, Placed& placed);
  Scaled* FindScaled(std::span<const std::byte> signature);
  void MakeScaled(const View& view, DrawList::Batch batch, const Placed& placed);
  void ClearUncovered(const PixelRect& area, std::span<const Placed> placed, const Color& background);

  void UploadInstances(std::span<const DrawList::Batch> batches);
  void DrawBatch(const View& view, DrawList::Batch batch, size_t firstInstance);
  void PrepareDepth(const Shader& shader, const PixelRect& area);
  void BindInstances(GlMesh& layout, size_t first);
  void BindMesh(const Mesh& mesh);
  void BindTexture(const Texture& texture);

  // What the context is known to hold, so that what is already set is not set again; empty while unknown.
  struct Known {
    std::optional<bool> blend, cullFace, depthTest, depthMask, mirrored;
    std::optional<int> blendFunction, deletions, depthSlice;
    std::optional<PixelRect> scissor;
    std::optional<unsigned> program, texture, layout, arrayBuffer;
  };

  void Switch(unsigned capability, std::optional<bool>& known, bool on);
  void Scissor(const PixelRect& area);
  void SetBlending(BlendMode blend);
  void BindArrayBuffer(unsigned buffer);
  void ForgetDeletedBindings();

  std::map<Program::Features, Program> programs_;
  std::vector<Instance> instances_;
  unsigned instanceBuffer_ = 0;
  bool isDepthStale_ = true;
  // A software renderer spends a tenth of a large frame clearing depth. So the screen's depth is cleared once in so
  // many times, and in between each clear gives the frame a slice of the depth range nearer than all before it: what
  // was drawn before lies behind all that is drawn after, as if cleared. The slice in use; at the last one the next
  // clear of the whole screen is made.
  static constexpr int kDepthSlices = 8;
  int screenSlice_ = kDepthSlices - 1;
  std::optional<PixelRect> screen_;
  bool isOnScreen_ = false;
  bool isCounting_ = false;
  bool isFlipped_ = false;  // while drawing the kept picture
  Known known_;
  Kept kept_;
  std::vector<Scaled> scaled_;
  // The calls placed in this view and in the frame before's, and how many of each.
  std::array<Placed, kMostScaled> placed_, placedBefore_;
  size_t placedCount_ = 0, placedBeforeCount_ = 0;
  int64_t placings_ = 0;
};

}  // namespace Engine

#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/host/application.h"
#include "engine/render/gl/gl_objects.h"

namespace Engine {
namespace {

std::optional<Device> device;

// A software renderer takes and frees megabytes in every frame. By default the allocator would hand them back to the
// system each time, and fetching them again costs a busy frame as much as drawing it.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// Stores `value` when it differs from what is known, and says whether it did.
template <class T>
bool Changes(std::optional<T>& known, const T& value) {
  if (known == value) return false;
  known = value;
  return true;
}

// Of the bound texture; the texture remembers what it was given, so that it is given it once.
void SetSampling(const Texture& texture, GlTexture& copy) {
  const bool smooth = texture.filter == TextureFilter::Bilinear;
  const int sampling = smooth | (texture.wrap == TextureWrap::Repeat) << 1 | texture.hasMipmaps() << 2;
  if (std::exchange(copy.sampling, sampling) == sampling) return;
  const GLint near = smooth ? GL_LINEAR : GL_NEAREST,
              far = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.hasMipmaps() ? far : near);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadPixels(const Texture& texture, const PixelRect& area) {
  if (area.empty() || texture.pixels().empty()) return;
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  &texture.pixels()[area.y * texture.width() + area.x]);
  if (texture.hasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

// The pixels that an item's clip rectangle leaves open.
PixelRect OpenArea(const Device::View& view, const DrawItem& item) {
  if (!item.clip) return view.visible;
  const auto toPixels = [&](float x, float y) {
    const Vector4 clip = view.worldToClip * Vector4(x, y, 0, 1);
    const Vector2 at = glm::clamp(Vector2(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f);
    return glm::ivec2(view.viewport.x + RoundToInt(at.x * view.viewport.width),
                      view.viewport.y + RoundToInt(at.y * view.viewport.height));
  };
  const glm::ivec2 a = toPixels(item.clip->x, item.clip->y), b = toPixels(item.clip->xMax(), item.clip->yMax());
  const glm::ivec2 corner = glm::min(a, b), size = glm::abs(b - a);
  return view.visible.Intersection({corner.x, corner.y, size.x, size.y});
}

// Where the corners, in order around a polygon, lie on the screen in pixels, if they make a rectangle upright on it
// with none of it cut off by the near or far plane. Its sides may stray by a little more than rounding leaves in them.
constexpr float kStray = 1.0f / 64;
std::optional<std::array<Vector2, 4>> Upright(const Device::View& view, const Matrix4& toClip,
                                              std::span<const Vector3, 4> corners) {
  std::array<Vector2, 4> at;
  for (size_t i = 0; i < at.size(); ++i) {
    const Vector4 clip = toClip * Vector4(corners[i], 1);
    if (!(clip.w > 0 && std::abs(clip.z) <= clip.w)) return std::nullopt;
    const Vector2 fraction = Vector2(clip) / clip.w * 0.5f + 0.5f;
    at[i] = Vector2(view.viewport.x, view.viewport.y) + fraction * Vector2(view.viewport.width, view.viewport.height);
  }
  const auto near = [](float a, float b) { return std::abs(a - b) <= kStray; };
  // Each side runs along x or y: the first corner shares x with one neighbour and y with the other.
  const Vector2 &a = at[0], &b = at[1], &c = at[2], &d = at[3];
  const bool upright = (near(a.x, b.x) && near(b.y, c.y) && near(c.x, d.x) && near(d.y, a.y)) ||
                       (near(a.y, b.y) && near(b.x, c.x) && near(c.y, d.y) && near(d.x, a.x));
  if (!upright) return std::nullopt;
  return at;
}

// The lowest and highest of the corners.
std::pair<Vector2, Vector2> Extent(const std::array<Vector2, 4>& at) {
  return {glm::min(glm::min(at[0], at[1]), glm::min(at[2], at[3])),
          glm::max(glm::max(at[0], at[1]), glm::max(at[2], at[3]))};
}

// Whether the corners make an upright rectangle that takes in the centre of every pixel in `area`.
bool TakesIn(const Device::View& view, const Matrix4& toClip, std::span<const Vector3, 4> corners,
             const PixelRect& area) {
  const std::optional<std::array<Vector2, 4>> at = Upright(view, toClip, corners);
  if (!at) return false;
  auto [low, high] = Extent(*at);
  low += 2 * kStray;
  high -= 2 * kStray;
  return low.x <= area.x + 0.5f && low.y <= area.y + 0.5f && high.x >= area.xMax() - 0.5f &&
         high.y >= area.yMax() - 0.5f;
}

// The corners of a mesh of one rectangle, split across its diagonal into two triangles that share their first corner.
std::optional<std::array<Vector3, 4>> Rectangle(const Mesh& mesh, size_t first = 0) {
  const std::span<const Vertex> vertices = mesh.vertices();
  const std::span<const uint32_t> indices = mesh.indices();
  if (first + 6 > indices.size()) return std::nullopt;
  const uint32_t* corner = &indices[first];
  if (corner[3] != corner[0] || corner[4] != corner[2]) return std::nullopt;
  return std::array{vertices[corner[0]].position, vertices[corner[1]].position, vertices[corner[2]].position,
                    vertices[corner[5]].position};
}

constexpr GLenum kBlueFirst = 0x80E1;  // of GL_EXT_texture_format_BGRA8888

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)) == name) return true;
  return false;
}

// Of values without padding, so that equal values give equal bytes.
template <class T>
void Append(std::vector<std::byte>& bytes, const T& value) {
  static_assert(std::is_standard_layout_v<T>);
  const size_t end = bytes.size();
  bytes.resize(end + sizeof(T));
  std::memcpy(&bytes[end], &value, sizeof(T));
}

}  // namespace

void Device::Switch(GLenum capability, std::optional<bool>& known, bool on) {
  if (Changes(known, on)) on ? glEnable(capability) : glDisable(capability);
}

void Device::Scissor(const PixelRect& area) {
  if (Changes(known_.scissor, area)) glScissor(area.x, area.y, area.width, area.height);
}

void Device::SetBlending(BlendMode blend) {
  Switch(GL_BLEND, known_.blend, blend != BlendMode::Opaque || isCounting_);
  if (blend == BlendMode::Opaque && !isCounting_) return;
  constexpr int kCounting = -1;
  if (!Changes(known_.blendFunction, isCounting_ ? kCounting : static_cast<int>(blend))) return;
  if (isCounting_) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else if (blend == BlendMode::Alpha) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  }
}

// A name that GL has deleted may come back for another object, which is then not bound yet.
void Device::ForgetDeletedBindings() {
  if (!Changes(known_.deletions, GlObject::deletions())) return;
  known_.texture.reset();
  known_.layout.reset();
  known_.arrayBuffer.reset();
}

void Device::BindArrayBuffer(unsigned buffer) {
  if (Changes(known_.arrayBuffer, buffer)) glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

Device& Device::Open() {
  if (device) return *device;
  Application::host().BindScreen();
  return device.emplace();
}

void Device::Close() { device.reset(); }

Device::Device() {
  KeepFreedMemory();
  glGenBuffers(1, &instanceBuffer_);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
}

Device::~Device() {
  Free(kept_.picture);
  for (Scaled& scaled : scaled_) Free(scaled.picture);
  glDeleteBuffers(1, &instanceBuffer_);
  GlObject::AbandonAll();
}

PixelRect Device::BindScreen() {
  const PixelRect area = Application::host().BindScreen();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  isOnScreen_ = true;
  if (Changes(screen_, area)) screenSlice_ = kDepthSlices - 1;  // a new screen's depth is not known
  return area;
}

PixelRect Device::BindTarget(const RenderTexture& target) {
  ForgetDeletedBindings();
  BindTexture(target);
  isOnScreen_ = false;
  auto& copy = GlObject::In<GlTexture>(target.gpu_);
  if (!copy.framebuffer) {
    copy.MakeFramebuffer(target.width(), target.height());
    ClearAll(kClear);
    ClearDepth();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  return {0, 0, target.width(), target.height()};
}

void Device::ClearAll(const Color& color) {
  glDisable(GL_SCISSOR_TEST);
  ClearColor({}, color);
  glEnable(GL_SCISSOR_TEST);
}

void Device::ClearColor(const PixelRect& area, const Color& color) {
  Scissor(area);
  if (isCounting_) {
    glClearColor(0, 0, 0, 0);
  } else {
    glClearColor(color.r, color.g, color.b, color.a);
  }
  glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const View& view, std::span<const DrawList::Batch> batches) {
  if (batches.empty()) return;
  ForgetDeletedBindings();
  glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
  UploadInstances(batches);
  // A software renderer fills what it has been given at a flush, while the vertices that follow are worked out: so a
  // long view is flushed every so many calls, the first time early, once the nearest solids, which fill the most, are
  // in. Each flush sets all of the renderer's threads to a pass over the screen: the tail of a view that is flushed
  // already waits for the calls that follow it, and only a view that is not is flushed at its end.
  constexpr size_t kCallsBeforeFirstFlush = 6, kCallsPerFlush = 16;
  size_t firstInstance = 0;
  bool isFlushed = false;
  for (size_t call = 0; call < batches.size(); ++call) {
    DrawBatch(view, batches[call], firstInstance);
    firstInstance += batches[call].size();
    const size_t drawn = call + 1;
    if (drawn >= kCallsBeforeFirstFlush && (drawn - kCallsBeforeFirstFlush) % kCallsPerFlush == 0 &&
        drawn + kCallsPerFlush / 2 < batches.size()) {
      glFlush();
      isFlushed = true;
    }
  }
  if (!isFlushed) glFlush();
}

void Device::Flush() { glFlush(); }

// Without blending or depth, and seen from both sides, a batch sets all that it covers.
bool Device::Hides(const View& view, DrawList::Batch batch) {
  const DrawItem& item = batch.front()->item;
  const Shader& shader = *item.material->shader;
  if (shader.blend != BlendMode::Opaque || shader.depthTest || !shader.twoSided) return false;
  const PixelRect area = OpenArea(view, item);
  if (area != view.visible || area.empty()) return false;
  for (const DrawList::Entry* entry : batch) {
    const Matrix4 toClip = view.worldToClip * entry->item.localToWorld;
    for (size_t i = 0; i + 6 <= item.mesh->indices().size(); i += 3) {
      const std::optional<std::array<Vector3, 4>> rectangle = Rectangle(*item.mesh, i);
      if (rectangle && TakesIn(view, toClip, *rectangle, area)) return true;
    }
  }
  return false;
}

// A view that is all pictures of its own is copied from them, whether it moves or not, so that no copy of the whole
// view is kept beside them. Each takes the memory of a screen: making a picture of a call frees the copy of the whole
// view, and keeping that copy frees the pictures.
std::span<const DrawList::Batch> Device::DrawOrCopy(const View& view, const Color& background,
                                                    std::span<const DrawList::Batch> batches) {
  const bool isPlaced = PlacePictures(view, batches), isAllPlaced = placedCount_ == batches.size();
  const bool isStill = !isAllPlaced && Describe(view, background, batches, kept_.next);
  const bool isSame = isStill && kept_.next == kept_.signature;
  if (!isSame) {
    std::swap(kept_.next, kept_.signature);
    if (!isStill) kept_.signature.clear();
    kept_.isGood = false;
  }
  // What is kept while counting would be counts.
  if (isSame && (kept_.isGood || !isCounting_)) {
    for (Scaled& scaled : scaled_) Free(scaled.picture);
    scaled_.clear();
    if (!kept_.isGood) Keep(view, background, batches);
    Copy(kept_.picture, view.visible, view.visible);
    return {};
  }
  if (!isPlaced) {
    ClearColor(view.visible, background);
    Draw(view, batches);
    return batches;
  }
  const std::span<const Placed> placed(placed_.data(), placedCount_);
  for (const Placed& each : placed) Copy(FindScaled(each.signature)->picture, each.area, view.visible);
  ClearUncovered(view.visible, placed, background);
  const std::span<const DrawList::Batch> rest = batches.subspan(placed.size());
  Draw(view, rest);
  return rest;
}

void Device::Free(Picture& picture) {
  glDeleteFramebuffers(1, &picture.framebuffer);
  glDeleteTextures(1, &picture.image);
  picture = {};
}

// Pointers may be reused, so the meshes and textures are known by their copies' serials. A view that writes depth,
// draws what has changed since the device last had it, reads a picture drawn this frame or has properties of its own
// is not kept.
bool Device::Describe(const View& view, const Color& background, std::span<const DrawList::Batch> batches,
                      std::vector<std::byte>& signature) {
  signature.clear();
  Append(signature, view);
  Append(signature, background);
  for (const DrawList::Batch batch : batches) {
    const DrawItem& item = batch.front()->item;
    const Shader& shader = *item.material->shader;
    if ((shader.depthTest && shader.depthWrite) || (item.properties && !item.properties->empty())) return false;
    const GlMesh* mesh = GlObject::Find<GlMesh>(item.mesh->gpu_);
    if (!mesh || !mesh->isFilled || item.mesh->changed_) return false;
    Append(signature, mesh->serial);
    const Texture* texture = item.texture ? item.texture : item.material->texture.get();
    if (texture) {
      const GlTexture* copy = GlObject::Find<GlTexture>(texture->gpu_);
      if (!copy || copy->framebuffer || !copy->isFilled || !texture->changed_.empty()) return false;
      Append(signature, std::array{copy->serial, copy->fillings});
      Append(signature, std::array{static_cast<int>(texture->filter), static_cast<int>(texture->wrap)});
    }
    Append(signature, &shader);
    Append(signature, std::array{static_cast<int>(shader.blend), static_cast<int>(shader.lit),
                                 static_cast<int>(shader.twoSided), static_cast<int>(shader.depthTest),
                                 static_cast<int>(shader.gray), static_cast<int>(shader.silhouette),
                                 static_cast<int>(shader.outline), static_cast<int>(batch.front()->isMirrored)});
    Append(signature, OpenArea(view, item));
    Append(signature, batch.size());
    for (const DrawList::Entry* entry : batch) {
      Append(signature, entry->item.localToWorld);
      Append(signature, entry->item.color * entry->item.material->color);
    }
  }
  return true;
}

// Drawn upside down into a picture of the view's size, by turning clip space over and every pixel rectangle with it.
void Device::Keep(const View& view, const Color& background, std::span<const DrawList::Batch> batches) {
  const PixelRect whole{0, 0, view.viewport.width, view.viewport.height};
  Matrix4 turnOver(1);
  turnOver[1][1] = -1;
  DrawKept(whole, background, {whole, whole, turnOver * view.worldToClip}, batches);
  kept_.isGood = true;
}

void Device::DrawKept(const PixelRect& whole, const std::optional<Color>& background, const View& view,
                      std::span<const DrawList::Batch> batches) {
  if (DrawInto(kept_.picture, whole, background, view, batches)) kept_.isGood = false;
}

bool Device::DrawInto(Picture& picture, const PixelRect& whole, const std::optional<Color>& background,
                      const View& view, std::span<const DrawList::Batch> batches) {
  GLint screen = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  if (!picture.framebuffer) {
    glGenTextures(1, &picture.image);
    glGenFramebuffers(1, &picture.framebuffer);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
  const bool isNew = picture.width != whole.width || picture.height != whole.height;
  if (isNew) {
    known_.texture.reset();
    glBindTexture(GL_TEXTURE_2D, picture.image);
    // Blue first where the driver can draw into such a picture; red first otherwise.
    picture.isInScreenOrder = HasExtension("GL_EXT_texture_format_BGRA8888");
    while (true) {
      const GLenum format = picture.isInScreenOrder ? kBlueFirst : GL_RGBA;
      glTexImage2D(GL_TEXTURE_2D, 0, picture.isInScreenOrder ? kBlueFirst : GL_RGBA8, whole.width, whole.height, 0,
                   format, GL_UNSIGNED_BYTE, nullptr);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.image, 0);
      if (!picture.isInScreenOrder || glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) break;
      picture.isInScreenOrder = false;
    }
    picture.width = whole.width, picture.height = whole.height;
  }
  const bool wasDepthStale = isDepthStale_;
  isFlipped_ = true;
  if (background) ClearColor(whole, *background);
  Draw(view, batches);
  isFlipped_ = false;
  isDepthStale_ = wasDepthStale;
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  return isNew;
}

// The kept picture's format is not the screen's, and a software renderer writes programs of its own for each format,
// and for the copy of a picture as large as the screen.
void Device::Warm(std::span<const DrawList::Batch> batches, bool copies) {
  const PixelRect screen = BindScreen();
  Draw({screen, screen, Matrix4(1)}, batches);
  const PixelRect whole{0, 0, screen.width, screen.height};
  DrawKept(whole, copies && !kept_.isGood ? std::optional(kBlack) : std::nullopt, {whole, whole, Matrix4(1)}, batches);
  if (copies) Copy(kept_.picture, screen, screen);
}

// The part that lies in `visible` of a picture placed whole at `placed`, turned back over by the copy. A software
// renderer keeps the screen upside down and blue first: a picture kept the same way is copied as memory, in a quarter
// of the time that a copy in its fragment stage takes at 720x1280, off screen and in a window alike. A count is of what
// the fragment stage does: none for a copy as memory, and, as the renderer's own counter shows, one for every pixel of
// any other.
void Device::Copy(const Picture& picture, const PixelRect& placed, const PixelRect& visible) {
  const PixelRect to = placed.Intersection(visible);
  if (to.empty()) return;
  if (isCounting_) {
    Scissor(to);
    glClearColor(picture.isInScreenOrder ? 0 : 1.0f / 255, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  GLint screen = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  const int fromX = to.x - placed.x, fromY = placed.yMax() - to.yMax();
  glBlitFramebuffer(fromX, fromY, fromX + to.width, fromY + to.height, to.x, to.yMax(), to.xMax(), to.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
}

// The calls at the start of a view that are pictures upright on the screen, such as two backdrops at the seam between
// them: each is drawn once into a picture of the size that it covers and from then on copied to wherever it lies. A
// picture is made only of a call that was placed the same in the frame before, and only one in a frame, so that what
// changes in every frame is drawn as before and no frame draws much more than it would. Answers whether there are
// such calls, with a picture of each.
bool Device::PlacePictures(const View& view, std::span<const DrawList::Batch> batches) {
  ++placings_;
  std::swap(placed_, placedBefore_);
  placedBeforeCount_ = std::exchange(placedCount_, 0);
  while (placedCount_ < std::min(batches.size(), kMostScaled) &&
         Place(view, batches[placedCount_], placed_[placedCount_])) {
    ++placedCount_;
  }
  const std::span<const Placed> placed(placed_.data(), placedCount_), before(placedBefore_.data(), placedBeforeCount_);
  bool isEveryMade = !placed.empty(), isOneMade = false;
  for (size_t i = 0; i < placed.size(); ++i) {
    if (Scaled* scaled = FindScaled(placed[i].signature)) {
      scaled->used = placings_;
      continue;
    }
    isEveryMade = false;
    const bool wasPlaced =
        std::ranges::any_of(before, [&](const Placed& earlier) { return earlier.signature == placed[i].signature; });
    if (wasPlaced && !isCounting_ && !std::exchange(isOneMade, true)) MakeScaled(view, batches[i], placed[i]);
  }
  return isEveryMade;
}

// One textured rectangle, opaque, without depth, unclipped and seen from both sides, on a view that does not narrow
// with distance, so that it covers the same pixels wherever it lies; answers whether the call is one, and where it
// lies. A software renderer fills a rectangle of plain colours, the title's sky, faster on its threads than the main
// thread copies it: a mid-run frame at 1080x2400 gained a tenth from the copy, and the title's frame lost a third.
bool Device::Place(const View& view, DrawList::Batch batch, Placed& placed) {
  const DrawItem& item = batch.front()->item;
  const Shader& shader = *item.material->shader;
  if (batch.size() != 1 || shader.blend != BlendMode::Opaque || shader.depthTest || !shader.twoSided || shader.lit ||
      item.clip || (item.properties && !item.properties->empty()) || item.mesh->indices().size() != 6) {
    return false;
  }
  const Matrix4& worldToClip = view.worldToClip;
  if (worldToClip[0][3] != 0 || worldToClip[1][3] != 0 || worldToClip[2][3] != 0 || worldToClip[3][3] != 1) {
    return false;
  }
  const Texture* texture = item.texture ? item.texture : item.material->texture.get();
  const GlTexture* copy = texture ? GlObject::Find<GlTexture>(texture->gpu_) : nullptr;
  if (!copy || copy->framebuffer || !copy->isFilled || !texture->changed_.empty()) return false;
  const std::optional<std::array<Vector3, 4>> rectangle = Rectangle(*item.mesh);
  const std::optional<std::array<Vector2, 4>> at =
      rectangle ? Upright(view, worldToClip * item.localToWorld, *rectangle) : std::nullopt;
  if (!at) return false;
  std::tie(placed.low, placed.high) = Extent(*at);
  const glm::ivec2 size(RoundToInt(placed.high.x - placed.low.x), RoundToInt(placed.high.y - placed.low.y));
  const int64_t most = 2 * int64_t{view.visible.width} * view.visible.height;
  if (size.x <= 0 || size.y <= 0 || int64_t{size.x} * size.y > most) return false;
  placed.area = {RoundToInt(placed.low.x), RoundToInt(placed.low.y), size.x, size.y};

  std::vector<std::byte>& signature = placed.signature;
  signature.clear();
  Append(signature, size);
  const std::span<const Vertex> vertices = item.mesh->vertices();
  const uint32_t* corner = item.mesh->indices().data();
  const Vector2 middle = (placed.low + placed.high) / 2.f;
  for (const int i : {0, 1, 2, 5}) {
    const Vertex& vertex = vertices[corner[i]];
    const Vector2& place = (*at)[i == 5 ? 3 : i];
    Append(signature, std::array{place.x > middle.x, place.y > middle.y});  // which way round it is drawn
    Append(signature, vertex.uv);
    Append(signature, vertex.color);
  }
  Append(signature, std::array{copy->serial, copy->fillings});
  Append(signature, std::array{static_cast<int>(texture->filter), static_cast<int>(texture->wrap)});
  Append(signature, &shader);
  Append(signature, std::array{shader.gray, shader.silhouette, shader.outline, batch.front()->isMirrored});
  Append(signature, item.color * item.material->color);
  return true;
}

Device::Scaled* Device::FindScaled(std::span<const std::byte> signature) {
  const auto found = std::ranges::find_if(
      scaled_, [&](const Scaled& scaled) { return std::ranges::equal(scaled.signature, signature); });
  return found == scaled_.end() ? nullptr : &*found;
}

// In place of the one used longest ago. The rectangle fills the picture, upside down.
void Device::MakeScaled(const View& view, DrawList::Batch batch, const Placed& placed) {
  Free(kept_.picture);
  kept_.isGood = false;
  Scaled& scaled =
      scaled_.size() < kMostScaled ? scaled_.emplace_back() : *std::ranges::min_element(scaled_, {}, &Scaled::used);
  scaled.signature = placed.signature;
  scaled.used = placings_;
  const Vector2 origin(view.viewport.x, view.viewport.y), extent(view.viewport.width, view.viewport.height);
  const Vector2 low = (placed.low - origin) / extent * 2.f - 1.f, high = (placed.high - origin) / extent * 2.f - 1.f;
  const Vector2 middle = (low + high) / 2.f, half = (high - low) / 2.f;
  Matrix4 fill(1);
  fill[0][0] = 1 / half.x;
  fill[3][0] = -middle.x / half.x;
  fill[1][1] = -1 / half.y;
  fill[3][1] = middle.y / half.y;
  const PixelRect whole{0, 0, placed.area.width, placed.area.height};
  DrawInto(scaled.picture, whole, std::nullopt, {whole, whole, fill * view.worldToClip}, std::span(&batch, 1));
}

// What of `area` none of the pictures covers: what lies below and above the first, and to its left and right, less
// what the others cover.
void Device::ClearUncovered(const PixelRect& area, std::span<const Placed> placed, const Color& background) {
  if (area.empty()) return;
  if (placed.empty()) return ClearColor(area, background);
  const PixelRect cover = placed.front().area.Intersection(area);
  const std::span<const Placed> others = placed.subspan(1);
  if (cover.empty()) return ClearUncovered(area, others, background);
  ClearUncovered({area.x, area.y, area.width, cover.y - area.y}, others, background);
  ClearUncovered({area.x, cover.yMax(), area.width, area.yMax() - cover.yMax()}, others, background);
  ClearUncovered({area.x, cover.y, cover.x - area.x, cover.height}, others, background);
  ClearUncovered({cover.xMax(), cover.y, area.xMax() - cover.xMax(), cover.height}, others, background);
}

std::shared_ptr<Texture> Device::ReadPixels(const PixelRect& area, TextureFormat format) {
  std::vector<uint32_t> pixels(area.width * area.height);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  auto texture = std::make_shared<Texture>(area.width, area.height, format);
  texture->SetPixels({0, 0, area.width, area.height}, pixels);
  return texture;
}

void Device::UploadInstances(std::span<const DrawList::Batch> batches) {
  instances_.clear();
  for (const DrawList::Batch batch : batches) {
    for (const DrawList::Entry* entry : batch) {
      const Matrix4 rows = glm::transpose(entry->item.localToWorld);
      instances_.push_back({{rows[0], rows[1], rows[2]}, entry->item.color * entry->item.material->color});
    }
  }
  BindArrayBuffer(instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, std::span(instances_).size_bytes(), instances_.data(), GL_STREAM_DRAW);
}

void Device::DrawBatch(const View& view, DrawList::Batch batch, size_t firstInstance) {
  const DrawItem& item = batch.front()->item;
  const Shader& shader = *item.material->shader;
  const Texture* texture = item.texture ? item.texture : item.material->texture.get();

  PrepareDepth(shader, view.visible);
  Scissor(OpenArea(view, item));
  SetBlending(shader.blend);
  Switch(GL_CULL_FACE, known_.cullFace, !shader.twoSided);
  const bool isMirrored = batch.front()->isMirrored != isFlipped_;
  if (Changes(known_.mirrored, isMirrored)) glFrontFace(isMirrored ? GL_CCW : GL_CW);

  auto features = Program::Features::Of(shader, texture);
  features.counting = isCounting_;
  const Program& program = programs_.try_emplace(features, features).first->second;
  if (Changes(known_.program, program.name())) glUseProgram(program.name());
  program.SetUniforms(view.worldToClip, shader.lit, item.properties);
  if (texture) BindTexture(*texture);
  BindMesh(*item.mesh);
  BindInstances(GlObject::In<GlMesh>(item.mesh->gpu_), firstInstance);
  glDrawElementsInstanced(GL_TRIANGLES, item.mesh->indices().size(), GL_UNSIGNED_INT, nullptr, batch.size());
}

// What is drawn without depth covers all before it, so the solids that follow must not be hidden by earlier ones.
// A clear of less than the whole screen is made as asked, in the slice in use: the depth left around it may still
// hide what follows.
void Device::PrepareDepth(const Shader& shader, const PixelRect& area) {
  const bool isSliced = isOnScreen_ && !isFlipped_;
  if (shader.depthTest && isDepthStale_) {
    const bool isWhole = isSliced && area == screen_;
    if (!isWhole || ++screenSlice_ == kDepthSlices) {
      Scissor(area);
      if (Changes(known_.depthMask, true)) glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      if (isWhole) screenSlice_ = 0;
    }
  }
  isDepthStale_ = !shader.depthTest;
  Switch(GL_DEPTH_TEST, known_.depthTest, shader.depthTest);
  if (Changes(known_.depthMask, shader.depthWrite)) glDepthMask(shader.depthWrite);
  const int slice = isSliced ? screenSlice_ : -1;  // the whole range
  if (shader.depthTest && Changes(known_.depthSlice, slice)) {
    const float count = kDepthSlices;
    glDepthRangef(slice < 0 ? 0 : 1 - (slice + 1) / count, slice < 0 ? 1 : 1 - slice / count);
  }
}

// The pointers belong to the mesh's layout, and stay good while the buffer is filled anew each frame: a mesh drawn
// from the same place as in the frame before needs none.
void Device::BindInstances(GlMesh& layout, size_t first) {
  if (std::exchange(layout.firstInstance, first) == first) return;
  BindArrayBuffer(instanceBuffer_);
  for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vector4); ++i) {
    const size_t offset = first * sizeof(Instance) + i * sizeof(Vector4);
    glVertexAttribPointer(Program::kRow0 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
  }
}

void Device::BindMesh(const Mesh& mesh) {
  auto& copy = GlObject::In<GlMesh>(mesh.gpu_);
  if (!copy.isFilled) known_.arrayBuffer.reset();  // a new one binds its own buffers
  if (Changes(known_.layout, copy.layout)) glBindVertexArray(copy.layout);
  if (copy.isFilled && !mesh.changed_) return;
  const GLenum usage = copy.isFilled ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  BindArrayBuffer(copy.vertices);
  glBufferData(GL_ARRAY_BUFFER, mesh.vertices().size_bytes(), mesh.vertices().data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices().size_bytes(), mesh.indices().data(), usage);
  copy.isFilled = true;
  mesh.changed_ = false;
}

void Device::Upload(const Texture& texture) {
  ForgetDeletedBindings();
  BindTexture(texture);
}

void Device::BindTexture(const Texture& texture) {
  auto& copy = GlObject::In<GlTexture>(texture.gpu_);
  if (Changes(known_.texture, copy.image)) glBindTexture(GL_TEXTURE_2D, copy.image);
  SetSampling(texture, copy);
  const bool isFirst = !std::exchange(copy.isFilled, true);
  if (isFirst) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    texture.changed_ = {0, 0, texture.width(), texture.height()};
  }
  const PixelRect changed = std::exchange(texture.changed_, {});
  if (!changed.empty()) ++copy.fillings;
  UploadPixels(texture, changed);
  if (isFirst) texture.LetGoOfPixels();
}

}  // namespace Engine

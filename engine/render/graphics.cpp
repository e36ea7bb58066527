#include "engine/render/graphics.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/shader_warming.h"

namespace Engine {
namespace {

Graphics::Statistics drawn;
int64_t framesDrawn = 0;
bool isShowing = false;  // a frame that is drawn but not yet shown

// The screen's cameras, in the order they draw. A frame gathers what each of them sees before the frame before is
// shown, and draws after that, so that the renderer fills the frame before while the main thread works out this one.
struct View {
  const Camera* camera = nullptr;
  DrawList list;
  std::span<const DrawList::Batch> batches;
};
struct Screen {
  std::vector<std::unique_ptr<View>> views;
  size_t gathered = 0, drawnViews = 0;
  std::optional<int64_t> warmStep;  // shader warming waits for the frame before to be shown
} screen;

void Count(std::span<const DrawList::Batch> batches) {
  for (const DrawList::Batch batch : batches) {
    ++drawn.drawCalls;
    drawn.instances += batch.size();
    drawn.triangles += batch.size() * batch.front()->item.mesh->indices().size() / 3;
  }
}

PixelRect ViewportOf(const Camera& camera, const PixelRect& target) {
  const Rect area = camera.pixelRect();
  const int x = RoundToInt(area.x), y = RoundToInt(area.y);
  return {target.x + x, target.y + y, RoundToInt(area.xMax()) - x, RoundToInt(area.yMax()) - y};
}

// The screen's first view, when it fills the screen and clears it, answers for every pixel: it may be copied from an
// earlier frame.
void DrawView(Device& device, const Camera& camera, std::span<const DrawList::Batch> batches, const PixelRect& target,
              bool isFirstOnScreen = false) {
  const PixelRect viewport = ViewportOf(camera, target), visible = viewport.Intersection(target);
  if (visible.empty()) return;
  const bool isWhole = isFirstOnScreen && camera.clearMode == ClearMode::Color && viewport == target;
  if (camera.clearMode == ClearMode::Color && !isWhole) device.ClearColor(visible, camera.backgroundColor);
  if (camera.clearMode != ClearMode::Nothing) device.ClearDepth();
  const Device::View view{viewport, visible, camera.worldToClip()};
  if (isWhole) {
    Count(device.DrawOrCopy(view, camera.backgroundColor, batches));
  } else {
    device.Draw(view, batches);
    Count(batches);
  }
}

// The last call yet to be drawn that sets every pixel of the screen, by its view and its place among the view's calls:
// nothing drawn before it would show.
std::pair<size_t, size_t> LastToHideAll(const PixelRect& area) {
  for (size_t index = screen.gathered; index-- > screen.drawnViews;) {
    const View& view = *screen.views[index];
    const PixelRect viewport = ViewportOf(*view.camera, area);
    if (viewport.Intersection(area) != area) continue;
    const Device::View seen{viewport, area, view.camera->worldToClip()};
    for (size_t call = view.batches.size(); call-- > 0;) {
      if (Device::Hides(seen, view.batches[call])) return {index, call};
    }
  }
  return {screen.drawnViews, 0};
}

// Shows the frame before and draws the views gathered so far; once all are, none of what a later call hides. The
// first camera answers for its whole picture, by clearing it or by drawing a backdrop; what lies outside is black.
PixelRect DrawGatheredViews(Device& device, bool isEveryViewGathered = false) {
  Graphics::Show();
  if (screen.warmStep) WarmShader(device, *std::exchange(screen.warmStep, std::nullopt));
  const PixelRect area = device.BindScreen();
  if (screen.drawnViews == 0) {
    const bool isLetterboxed = area.x > 0 || area.y > 0;
    if (isLetterboxed || screen.gathered == 0 || ViewportOf(*screen.views.front()->camera, area) != area) {
      device.ClearAll(kBlack);
    }
    device.ClearDepth();
  }
  const auto [firstView, firstCall] =
      isEveryViewGathered ? LastToHideAll(area) : std::pair<size_t, size_t>{screen.drawnViews, 0};
  for (screen.drawnViews = std::max(screen.drawnViews, firstView); screen.drawnViews < screen.gathered;
       ++screen.drawnViews) {
    const View& view = *screen.views[screen.drawnViews];
    const size_t hidden = screen.drawnViews == firstView ? firstCall : 0;
    DrawView(device, *view.camera, view.batches.subspan(hidden), area, screen.drawnViews == 0);
  }
  device.Flush();
  return area;
}

PixelRect DrawScreen(Device& device) {
  static std::vector<const Camera*> onScreen;
  const std::span<Camera* const> cameras = Camera::all();
  onScreen.assign(cameras.begin(), cameras.end());
  drawn = {};
  for (const Camera* camera : onScreen) Graphics::Render(*camera);
  std::erase_if(onScreen, [](const Camera* camera) { return camera->targetTexture != nullptr; });

  while (screen.views.size() < onScreen.size()) screen.views.push_back(std::make_unique<View>());
  // However the frame ends, none of its lists is left to be drawn later, when what they point to may be gone.
  struct Ending {
    ~Ending() { screen.gathered = screen.drawnViews = 0; }
  } ending;
  for (const Camera* camera : onScreen) {
    View& view = *screen.views[screen.gathered];
    view.camera = camera;
    view.batches = view.list.Gather(*camera);
    ++screen.gathered;
  }
  return DrawGatheredViews(device, true);
}

}  // namespace

std::shared_ptr<Texture> Graphics::CaptureScreen() {
  Device& device = Device::Open();
  Show();
  return device.ReadPixels(DrawScreen(device), TextureFormat::RGB24);
}

void Graphics::Render(const Camera& camera) {
  if (!camera.targetTexture) return;
  static DrawList list;
  Device& device = Device::Open();
  const std::span<const DrawList::Batch> batches = list.Gather(camera);
  DrawView(device, camera, batches, device.BindTarget(*camera.targetTexture));
}

Graphics::Statistics Graphics::statistics() { return drawn; }

double Graphics::FragmentsPerPixel() {
  Device& device = Device::Open();
  device.CountFragments(true);
  const PixelRect area = DrawScreen(device);
  const std::shared_ptr<Texture> counts = device.ReadPixels(area, TextureFormat::RGBA32);
  device.CountFragments(false);
  double total = 0;
  for (const uint32_t pixel : counts->pixels()) total += std::lround(Color::FromBytes(pixel).r * 255);
  return area.empty() ? 0 : total / (static_cast<double>(area.width) * area.height);
}

void Graphics::Upload(const Texture& texture) {
  if (Application::host().drawsEveryFrame()) Device::Open().Upload(texture);
}

void Graphics::DrawFrame() {
  if (!Application::host().drawsEveryFrame()) return;
  Device& device = Device::Open();
  if (framesDrawn > 0) screen.warmStep = framesDrawn - 1;  // the first frame waits for nothing that it does not need
  ++framesDrawn;
  DrawScreen(device);
  isShowing = true;
}

void Graphics::DrawGathered(uint64_t through) {
  if (screen.drawnViews < screen.gathered && screen.views[screen.drawnViews]->list.number() <= through) {
    DrawGatheredViews(Device::Open());
  }
}

void Graphics::Show() {
  if (std::exchange(isShowing, false)) Application::host().Present();
}

void Graphics::Shutdown() {
  Device::Close();
  framesDrawn = 0;
  isShowing = false;
  screen.warmStep.reset();
}

}  // namespace Engine

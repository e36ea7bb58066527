#include "engine/render/graphics.h"

#include <algorithm>
#include <utility>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/shader_warming.h"

namespace Engine {
namespace {

DrawList drawList;
Graphics::Statistics drawn;
int64_t framesDrawn = 0;
bool isShowing = false;  // a frame that is drawn but not yet shown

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
void DrawView(Device& device, const Camera& camera, const PixelRect& target, bool isFirstOnScreen = false) {
  const PixelRect viewport = ViewportOf(camera, target), visible = viewport.Intersection(target);
  if (visible.empty()) return;
  const bool isWhole = isFirstOnScreen && camera.clearMode == ClearMode::Color && viewport == target;
  if (camera.clearMode == ClearMode::Color && !isWhole) device.ClearColor(visible, camera.backgroundColor);
  if (camera.clearMode != ClearMode::Nothing) device.ClearDepth();
  const std::span<const DrawList::Batch> batches = drawList.Gather(camera);
  const Device::View view{viewport, visible, camera.worldToClip()};
  if (isWhole && device.DrawOrCopy(view, camera.backgroundColor, batches)) return;
  if (!isWhole) device.Draw(view, batches);
  Count(batches);
}

// The first camera answers for its whole picture, by clearing it or by drawing a backdrop. What lies outside is black.
PixelRect DrawScreen(Device& device) {
  static std::vector<const Camera*> onScreen;
  const std::span<Camera* const> cameras = Camera::all();
  onScreen.assign(cameras.begin(), cameras.end());
  drawn = {};
  for (const Camera* camera : onScreen) Graphics::Render(*camera);
  std::erase_if(onScreen, [](const Camera* camera) { return camera->targetTexture != nullptr; });

  const PixelRect screen = device.BindScreen();
  const bool isLetterboxed = screen.x > 0 || screen.y > 0;
  if (isLetterboxed || onScreen.empty() || ViewportOf(*onScreen.front(), screen) != screen) device.ClearAll(kBlack);
  device.ClearDepth();
  for (size_t i = 0; i < onScreen.size(); ++i) DrawView(device, *onScreen[i], screen, i == 0);
  return screen;
}

}  // namespace

std::shared_ptr<Texture> Graphics::CaptureScreen() {
  Device& device = Device::Open();
  Show();
  return device.ReadPixels(DrawScreen(device), TextureFormat::RGB24);
}

void Graphics::Render(const Camera& camera) {
  if (!camera.targetTexture) return;
  Device& device = Device::Open();
  DrawView(device, camera, device.BindTarget(*camera.targetTexture));
}

Graphics::Statistics Graphics::statistics() { return drawn; }

double Graphics::FragmentsPerPixel() {
  Device& device = Device::Open();
  device.CountFragments(true);
  const PixelRect screen = DrawScreen(device);
  const std::shared_ptr<Texture> counts = device.ReadPixels(screen, TextureFormat::RGBA32);
  device.CountFragments(false);
  double total = 0;
  for (const uint32_t pixel : counts->pixels()) total += std::lround(Color::FromBytes(pixel).r * 255);
  return screen.empty() ? 0 : total / (static_cast<double>(screen.width) * screen.height);
}

void Graphics::Upload(const Texture& texture) {
  if (Application::host().drawsEveryFrame()) Device::Open().Upload(texture);
}

void Graphics::DrawFrame() {
  if (!Application::host().drawsEveryFrame()) return;
  Device& device = Device::Open();
  Show();
  if (framesDrawn > 0) WarmShader(device, framesDrawn - 1);  // the first frame waits for nothing that it does not need
  ++framesDrawn;
  DrawScreen(device);
  isShowing = true;
}

void Graphics::Show() {
  if (std::exchange(isShowing, false)) Application::host().Present();
}

void Graphics::Shutdown() {
  Device::Close();
  framesDrawn = 0;
  isShowing = false;
}

}  // namespace Engine

/*
 * Renders the listed cameras into one off-screen target, reads it back as a texture, cuts out the
 * wanted part and blends the overlay into what is left. The routine path waits for the end of the
 * frame and keeps the result in lastScreenShot; the direct calls return the picture and store
 * nothing. Since the overlay goes on after the crop, its placement is measured against the cropped
 * picture.
 */
#include "framework/ui/screenshot/screen_shot_maker.h"

#include "engine/host/application.h"
#include "framework/foundation/graphics/texture_util.h"

using namespace Engine;

namespace Orvane {

using Image = ScreenShotMaker::Image;

void ScreenShotMaker::Describe(Fields<ScreenShotMaker>& fields) {
  fields.Add("cameras", &ScreenShotMaker::cameras)
      .Add("size", &ScreenShotMaker::size)
      .Add("crop", &ScreenShotMaker::crop)
      .Add("overlay", &ScreenShotMaker::overlay)
      .Add("merge", &ScreenShotMaker::merge)
      .Method<ScreenShotMaker>("TakeScreenShot", &ScreenShotMaker::TakeScreenShot);
}

void ScreenShotMaker::TakeScreenShot() { TakeScreenShot({}); }

void ScreenShotMaker::TakeScreenShot(Callback<Image> callback) { StartRoutine(DoTakeScreenShot(std::move(callback))); }

Routine ScreenShotMaker::DoTakeScreenShot(Callback<Image> callback) {
  co_yield WaitForEndOfFrame();
  const ScreenSize screen = Application::screenSize();
  // Stored before the callback runs, so the callback can already read lastScreenShot; both refer
  // to the same texture.
  lastScreenShot = TakeCroppedScreenShot(screen.width, screen.height);
  callback(lastScreenShot);
}

Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height) {
  // With size 320, a 1920 by 1080 screen gives 1080 * 320 / 1920 = 180 rows, of which the default
  // crop keeps a part of 192 by 72 pixels. The double keeps the fraction until the rounding.
  return TakeCroppedScreenShot(size, RoundToInt(static_cast<double>(height) * size / width), crop);
}

Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) {
  Image image = CaptureFrame(width, height);
  if (!option.isWholeFrame()) image = CropImage(*image, option);
  MergeOverlay(*image);
  return image;
}

Image ScreenShotMaker::CaptureFrame(int width, int height) {
  const auto target = std::make_shared<RenderTexture>(width, height);
  for (const Ref<Camera>& camera : cameras) {
    if (camera) camera->Render(target);
  }
  return target->ReadPixels(TextureFormat::RGB24);
}

Image ScreenShotMaker::CropImage(const Texture& source, const ScreenShotOption& option) {
  const PixelRect area = ScreenShotOptionExtension::Crop(option, source.width(), source.height());
  auto cropped = std::make_shared<Texture>(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) cropped->SetPixel(x, y, source.GetPixel(area.x + x, area.y + y));
  }
  return cropped;
}

Image ScreenShotMaker::ResizeImage(const Texture& source, int width, int height) {
  return TextureUtil::ScaleTexture(source, width, height);
}

void ScreenShotMaker::MergeOverlay(Texture& source, const ScreenShotOption& option) const {
  if (!overlay || overlay->width() == 0) return;
  // The overlay is first thought of as wide as the picture: 200 by 100 on a width of 192 gives 100
  // * 192 / 200 = 96 rows. The check above keeps this from dividing by zero.
  const int naturalHeight = overlay->height() * source.width() / overlay->width();
  const PixelRect area =
      ScreenShotOptionExtension::Place(option, source.width(), source.height(), source.width(), naturalHeight);
  const Image resized = ResizeImage(*overlay, area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const Color under = source.GetPixel(area.x + x, area.y + y), over = resized->GetPixel(x, y);
      // The overlay's alpha says how much of it shows; it must not also make the picture see-through.
      source.SetPixel(area.x + x, area.y + y, Lerp(under, Color{over.r, over.g, over.b, 1}, over.a));
    }
  }
}

}  // namespace Orvane

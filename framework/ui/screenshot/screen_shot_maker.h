#pragma once

#include "engine/core/callback.h"
#include "engine/render/camera.h"
#include "framework/ui/screenshot/screen_shot_option.h"

namespace Orvane {

// Draws chosen cameras into a picture in memory, crops it and blends an overlay into it.
class ScreenShotMaker : public Engine::Behaviour {
 public:
  using Image = std::shared_ptr<Engine::Texture>;

  static void Describe(Engine::Fields<ScreenShotMaker>& fields);

  bool isEnabled() const { return !cameras.empty(); }

  // At the end of the frame, in the screen's proportions. The picture becomes lastScreenShot.
  void TakeScreenShot();
  void TakeScreenShot(Engine::Callback<Image> callback);

  // At once: `size` pixels wide in these proportions and cropped by `crop`; or of exactly this size before cropping.
  Image TakeCroppedScreenShot(int width, int height);
  Image TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option);

  Image CaptureFrame(int width, int height);
  static Image CropImage(const Engine::Texture& source, const ScreenShotOption& option);
  static Image ResizeImage(const Engine::Texture& source, int width, int height);
  void MergeOverlay(Engine::Texture& source) const { MergeOverlay(source, merge); }
  void MergeOverlay(Engine::Texture& source, const ScreenShotOption& option) const;

  void Clear() { lastScreenShot = nullptr; }

  static inline Engine::Ref<ScreenShotMaker> instance;  // the last to wake

  std::vector<Engine::Ref<Engine::Camera>> cameras;  // in drawing order
  int size = 320;
  ScreenShotOption crop;
  Image overlay;
  ScreenShotOption merge;
  Image lastScreenShot;

 private:
  void Wake() override { instance = this; }
  void OnDestroy() override { Clear(); }

  Engine::Routine DoTakeScreenShot(Engine::Callback<Image> callback);
};

}  // namespace Orvane

#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

class Texture;
class VideoDecoder;
struct VideoPicture;

// Plays the pictures of a local MP4 file into a texture, in unscaled time, over and over. A TextureImage on the same
// object shows them. A file that is no video plays nothing. Disabling the player stops it.
class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // A path, bare or after "file://". Setting another one stops the player.
  const std::string& url() const { return url_; }
  void setUrl(std::string url);

  // Goes on from a pause, and otherwise starts from the beginning.
  void Play();
  void Pause();
  void Stop();

  // From Play until a pause, or the discovery that the file is no video.
  bool isPlaying() const { return isPlaying_; }

  // Null until the first picture.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Pictures shown since the start, through all loops.
  int64_t picturesShown() const { return picturesShown_; }

 private:
  void Update() override;
  void OnDisable() override { Stop(); }

  void Present(const VideoPicture& picture);
  void SetTexture(std::shared_ptr<Texture> texture);

  std::string url_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Texture> texture_;
  double time_ = 0;  // seconds since the start, through all loops
  int64_t picturesShown_ = 0;
  bool isPlaying_ = false;
};

}  // namespace Engine

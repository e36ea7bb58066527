/*
 * Moves pictures from a VideoDecoder into a texture as its clock reaches them. Play creates the
 * decoder, Pause keeps it and the clock for the next Play, and Stop drops it. Update relies on
 * there being a decoder whenever isPlaying_ is set.
 */
#include "engine/video/video_player.h"

#include "engine/core/time.h"
#include "engine/ui/widgets/texture_image.h"
#include "engine/video/video_decoder.h"

namespace Engine {
namespace {

std::string PathOf(const std::string& url) {
  constexpr std::string_view kScheme = "file://";
  return url.starts_with(kScheme) ? url.substr(kScheme.size()) : url;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setUrl(std::string url) {
  if (url == url_) return;
  Stop();
  url_ = std::move(url);
  // Stop leaves the last picture showing, so a new clip has to clear it.
  SetTexture(nullptr);
}

void VideoPlayer::Play() {
  if (!decoder_) {
    decoder_ = std::make_unique<VideoDecoder>(PathOf(url_));
    time_ = 0;
    picturesShown_ = 0;
  }
  isPlaying_ = true;
}

void VideoPlayer::Pause() { isPlaying_ = false; }

void VideoPlayer::Stop() {
  isPlaying_ = false;
  decoder_ = nullptr;
}

// The clip's clock waits for the decoder, so a slow machine plays slowly and never skips.
void VideoPlayer::Update() {
  if (!isPlaying_) return;
  if (decoder_->hasEnded()) return Stop();
  if (!decoder_->front()) return;

  time_ += Time::unscaledDeltaTime();
  // Several pictures can fall due in one frame: with the clock at 0.07, those at 0.033 and 0.066
  // are both presented and the later one stays.
  for (auto* picture = decoder_->front(); picture && picture->time < time_; picture = decoder_->front()) {
    Present(*picture);
    // Pop hands the slot back to the decoding thread, so the picture must be copied before this.
    decoder_->Pop();
  }
}

void VideoPlayer::Present(const VideoPicture& picture) {
  if (!texture_ || texture_->width() != picture.width || texture_->height() != picture.height) {
    SetTexture(std::make_shared<Texture>(picture.width, picture.height, TextureFormat::RGB24));
  }
  texture_->SetPixels({0, 0, picture.width, picture.height}, picture.pixels);
  ++picturesShown_;
}

void VideoPlayer::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  if (const Ref<TextureImage> screen = GetComponent<TextureImage>()) screen->setMainTexture(texture_);
}

}  // namespace Engine

/*
 * Gets a sound's length from its WAV header without reading the samples. Load gives null for a
 * file that cannot be opened and throws for one without a usable length.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/core/resources.h"
#include "engine/host/application.h"

namespace Engine {
namespace {

std::string ReadTag(std::istream& in) {
  std::string tag(4, '\0');
  in.read(tag.data(), 4);
  return tag;
}

uint32_t ReadLittleEndian(std::istream& in) {
  uint32_t value = 0;
  // At the end of the file get() yields 0xFF bytes here, so callers must check the stream.
  for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(in.get() & 0xFF) << shift;
  return value;
}

// Walks the chunks up to "data"; "fmt " has to come first, as it holds the byte rate. 176400 bytes
// at 88200 per second make 2 seconds.
std::optional<double> ReadWaveLength(std::istream& in) {
  if (ReadTag(in) != "RIFF" || ReadTag(in.ignore(4)) != "WAVE") return std::nullopt;
  uint32_t bytesPerSecond = 0;
  while (true) {
    const std::string tag = ReadTag(in);
    const uint32_t size = ReadLittleEndian(in);
    if (!in) return std::nullopt;
    if (tag == "data") {
      if (size == 0 || bytesPerSecond == 0) return std::nullopt;
      return static_cast<double>(size) / bytesPerSecond;
    }
    // Chunks are padded to even sizes, so one of 5 bytes takes up 6. The position is taken before
    // "fmt " is read, so that read does not shift the next chunk.
    const std::streampos next = in.tellg() + (std::streamoff{size} + size % 2);
    // The byte rate follows the format, channel count and sample rate, which take 2, 2 and 4
    // bytes.
    if (tag == "fmt ") bytesPerSecond = ReadLittleEndian(in.ignore(8));
    in.seekg(next);
  }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  const std::string name = "sounds/" + path + ".wav";
  const std::string file = Resources::folder() + '/' + name;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::optional<double> length = ReadWaveLength(in);
  if (!length) throw DataError(name + ": not a WAV file with samples in it");
  return std::make_shared<AudioClip>(file, *length);
}

void AudioClip::LoadAudioData() { Application::host().audio().Preload(*this); }

}  // namespace Engine

// Plays one recipe into a 16-bit WAV file. docs/sound.md describes recipes.

#include <cstdio>
#include <fstream>

#include "engine/core/read_file.h"
#include "tools/bake/sounds/mixdown.h"

using namespace Engine;
using namespace Synth;

namespace {

DataNode ReadJson(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw DataError(path + ": cannot be read");
  return DataNode::Parse(*text, path);
}

// The lowest byte comes first: 1000 in two bytes is E8 03. Higher bytes are dropped, so a negative
// sample comes out in two's complement: -2 gives FE FF.
std::string LittleEndian(size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
  return text;
}

// The size counts the body alone. RIFF pads odd bodies, but the ones made here are even.
std::string Chunk(const std::string& tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

// Samples are interleaved, one from each channel in turn. There must be at least one channel, and
// none shorter than the first.
std::string EncodeWave(const std::vector<Samples>& channels) {
  constexpr int kPcm = 1, kBits = 16;
  const size_t frameBytes = channels.size() * kBits / 8;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(channels.size(), 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * frameBytes, 4) + LittleEndian(frameBytes, 2) +
                             LittleEndian(kBits, 2);
  std::string data;
  for (size_t i = 0; i < channels[0].size(); ++i) {
    for (const Samples& channel : channels) data += LittleEndian(std::lround(channel[i] * 32767), 2);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: bake_sounds INSTRUMENTS.json RECIPE.json OUTPUT.wav\n", stderr);
    return 2;
  }
  try {
    // All mixing is done before the output is opened, so a faulty recipe leaves an existing file
    // as it was.
    const std::string wave = EncodeWave(MixDown(Recipe::Read(ReadJson(argv[2]), ReadJson(argv[1]))));
    std::ofstream out(argv[3], std::ios::binary);
    // Without the flush, a failed write could surface only in the destructor, which reports
    // nothing.
    if (!(out << wave).flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    return 0;
  } catch (const DataError& error) {
    // Printed as it stands, since ReadJson already puts the path into its message; other errors
    // get the recipe's path in front.
    std::fprintf(stderr, "%s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.what());
  }
  return 1;
}

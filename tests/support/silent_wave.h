#pragma once

#include <string>

// The bytes of a WAV file that lasts that long: 8-bit mono, at a thousand samples a second.
inline std::string SilentWave(int milliseconds) {
  const auto word = [](int value) {
    return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
  };
  const std::string format = word(0x1'0001) + word(1000) + word(1000) + word(0x8'0001);
  return "RIFF" + word(36 + milliseconds) + "WAVEfmt " + word(16) + format + "data" + word(milliseconds) +
         std::string(milliseconds, '\x80');
}

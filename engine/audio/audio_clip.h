#pragma once

#include <memory>
#include <string>

namespace Engine {

// A baked sound, "sounds/<path>.wav". Loading one reads only the file's header; the samples are the output's affair.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  AudioClip(std::string file, double length) : file_(std::move(file)), length_(length) {}

  const std::string& file() const { return file_; }
  double length() const { return length_; }  // seconds

  // Has the output read the samples ahead of the first play.
  void LoadAudioData();

 private:
  std::string file_;
  double length_;
};

}  // namespace Engine

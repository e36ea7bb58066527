/*
 * Forwards shares with or without an image to one back end, a static inline member common to the
 * whole program.
 */
#pragma once

#include "framework/services/social/social_share_impl.h"

// The game's front of the share back end.
class SocialShareControl {
 public:
  static void Share(const Engine::Texture& image, const std::string& message, const std::string& title) {
    impl.Share(image, message, title);
  }
  static void Share(const std::string& message, const std::string& title) { impl.Share(message, title); }

 private:
  static inline Orvane::SocialShareImpl impl;
};

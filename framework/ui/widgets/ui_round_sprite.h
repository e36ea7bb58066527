#pragma once

#include "engine/ui/widgets/image.h"

namespace Orvane {

// An image whose corners are cut round, as long as it is of the simple type.
class UIRoundSprite : public Engine::Image {
 public:
  static void Describe(Engine::Fields<UIRoundSprite>& fields);

  // The corners' radius. No more of it counts than half the image's shorter side.
  float round() const { return round_; }
  void setRound(float round);

 protected:
  void OnFill(Engine::Quads& quads) override;

 private:
  float round_ = 0;
};

}  // namespace Orvane

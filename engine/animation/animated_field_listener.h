#pragma once

namespace Engine {

// For a behaviour that must know when a clip has written to one of its declared fields.
class AnimatedFieldListener {
 public:
  virtual void OnFieldAnimated() = 0;

 protected:
  ~AnimatedFieldListener() = default;
};

}  // namespace Engine

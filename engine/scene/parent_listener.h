#pragma once

namespace Engine {

// For behaviours that depend on what lies above them.
class ParentListener {
 public:
  // The behaviour's object, or one above it, has a new parent. An inactive object is not told.
  virtual void OnReparented() = 0;

 protected:
  ~ParentListener() = default;
};

}  // namespace Engine

#pragma once

namespace Engine {

// What the game asks of drawing. All but vSyncCount are ceilings on effects that this renderer never spends anything
// on: it has one fixed light, and no shadows, fog or multisampling.
struct QualitySettings {
  static inline int vSyncCount = 0;  // display refreshes a frame; 0 leaves pacing to the target frame rate
  static inline int pixelLightCount = 1;
  static inline bool anisotropicFiltering = false;
  static inline int antiAliasing = 0;
  static inline int shadowCascades = 1;
  static inline float shadowDistance = 40;
  static inline bool fog = false;
};

}  // namespace Engine

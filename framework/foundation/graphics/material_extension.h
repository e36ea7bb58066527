#pragma once

#include "engine/render/material.h"

namespace Orvane::MaterialExtension {

// A grey of that brightness, with the alpha that it had.
inline void SetBrightness(Engine::Material& material, float rate) {
  material.color = {rate, rate, rate, material.color.a};
}

inline void SetAlpha(Engine::Material& material, float alpha) { material.color.a = alpha; }
inline void SetColor(Engine::Material& material, const Engine::Color& color) { material.color = color; }

// A copy named "<name>_Clone", with the shader of that name; with none when there is no such shader.
std::shared_ptr<Engine::Material> CloneWithShader(const Engine::Material& material, std::string_view shaderName);

}  // namespace Orvane::MaterialExtension

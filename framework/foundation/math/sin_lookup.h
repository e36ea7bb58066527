#pragma once

// Trigonometry from a table of six decimals at steps of 0.01 degree. NaN for an angle that is not finite.
namespace Orvane::SinLookup {

float Sin(float deg);
float Cos(float deg);
float Tan(float deg);

float SinWithRadian(float rad);
float CosWithRadian(float rad);
float TanWithRadian(float rad);

}  // namespace Orvane::SinLookup

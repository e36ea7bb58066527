#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/foundation/exceptions.h"

// The readers throw FormatException on a malformed text. Main thread only.
namespace Orvane::StringExtension {

// The compact vector code: "x,y,z", where an empty part is 0; "" or "0" for zero; "1", "2" or "3" for that many
// quarter turns about Y.
Engine::Vector3 ToVector3(std::string_view str);
// The same, read as Euler angles.
Engine::Quaternion ToQuaternion(std::string_view str);

// Knows no short codes: each part that is there replaces that component of `defaultValue`.
Engine::Vector3 ToVector3(std::string_view str, Engine::Vector3 defaultValue);

// `length` counts characters, not bytes, and its sign is ignored.
std::string Left(std::string_view str, int length);
std::string Right(std::string_view str, int length);

std::string EnsureNotStartWith(std::string_view str, std::string_view start);

// "1.5,2"
std::vector<float> ToFloatArray(std::string_view str);
// "10,20", or single digits in a row: "123".
std::vector<int> ToIntArray(std::string_view str);

// "#RGB[A]", "#RRGGBB[AA]" or a basic HTML colour name; anything else gives transparent black.
Engine::Color ToColor(std::string_view color);

}  // namespace Orvane::StringExtension

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Arrays as the single texts that the protected store keeps: Base64 of a type byte and the items, with numbers
// little-endian. Texts follow a "|" as they are, and their lengths count UTF-16 units.
namespace Orvane::ArrayCodes {

std::string Encode(const std::vector<int>& items);
std::string Encode(const std::vector<float>& items);
std::string Encode(const std::vector<bool>& items);
// Nothing when an item does not fit.
std::optional<std::string> Encode(const std::vector<std::string>& items);

// False for a corrupt code. `items` starts empty.
bool Decode(std::string_view code, std::vector<int>& items);
bool Decode(std::string_view code, std::vector<float>& items);
bool Decode(std::string_view code, std::vector<bool>& items);
bool Decode(std::string_view code, std::vector<std::string>& items);

// Empty for a text that is not Base64.
std::string BytesOf(std::string_view base64);

}  // namespace Orvane::ArrayCodes

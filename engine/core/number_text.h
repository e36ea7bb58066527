#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text and back, with "." as the decimal mark and "," between groups whatever the process locale says.
namespace Engine {

// The general form: at most 7 (float) or 15 (double) significant digits, no trailing zeros, and an exponent
// ("1.5E+07") for what is too large for those digits or smaller than 1E-05.
std::string NumberText(float value);
std::string NumberText(double value);

// By a pattern: "00", "0.00", "#,##0.##"; or a letter and a digit count: "D3", "F2", "N0", "X2", "x2".
// Halves round away from zero. An empty pattern gives the general form.
std::string NumberText(int64_t value, std::string_view pattern);
std::string NumberText(uint64_t value, std::string_view pattern);
std::string NumberText(float value, std::string_view pattern);
std::string NumberText(double value, std::string_view pattern);

// The whole text, bar surrounding white space and a leading "+", must be a number within the type's range.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Engine

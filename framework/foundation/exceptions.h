#pragma once

#include <stdexcept>

namespace Orvane {

// A text is not in the form that its reader expects.
class FormatException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A wrong key, a wrong initialisation vector or damaged cipher text.
class CryptographicException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A value is not of the type that it was asked for as.
class InvalidCastException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace Orvane

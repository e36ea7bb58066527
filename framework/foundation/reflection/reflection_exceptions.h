/*
 * Defines the errors of reading members by name: a base that catches them all, and subclasses that
 * inherit its constructors and differ only in type.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Orvane {

class ReflectionException : public std::runtime_error {
 public:
  explicit ReflectionException(const std::string& message = {}, std::exception_ptr inner = nullptr)
      : runtime_error(message), innerException(std::move(inner)) {}

  // Null unless the thrower passes the exception that led to this one, so check it before calling
  // std::rethrow_exception.
  std::exception_ptr innerException;
};

class FieldNotFoundException : public ReflectionException {
 public:
  using ReflectionException::ReflectionException;
};

class PropertyNotFoundException : public ReflectionException {
 public:
  using ReflectionException::ReflectionException;
};

class PropertyOrFieldNotFoundException : public ReflectionException {
 public:
  using ReflectionException::ReflectionException;
};

class NumericTypeExpectedException : public ReflectionException {
 public:
  using ReflectionException::ReflectionException;
};

}  // namespace Orvane

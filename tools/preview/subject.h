#pragma once

#include <string>
#include <vector>

// Something among the assets that can be shown.
struct Subject {
  enum class Kind { Template, Model, Scene };

  Kind kind;
  std::string path;
};

// `pattern` is a path, which may hold "*" and "?", and may begin with "template:", "model:" or "scene:". Without
// that, the first of those kinds with a match is meant. Throws std::runtime_error when nothing matches.
std::vector<Subject> FindSubjects(const std::string& pattern);

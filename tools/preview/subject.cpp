/*
 * Lists the assets of each kind in turn and returns the matches of the first kind that has any.
 */
#include "tools/preview/subject.h"

#include <fnmatch.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"

using namespace Engine;

std::vector<Subject> FindSubjects(const std::string& pattern) {
  std::vector<Subject> subjects;
  for (const EnumMember& kind : EnumMembers<Subject::Kind>()) {
    const std::string name = ToLower(kind.name);
    // For "model:Tree" the model round looks for "Tree", while the other rounds keep the whole
    // text, prefix included.
    const std::string wanted = pattern.starts_with(name + ':') ? pattern.substr(name.size() + 1) : pattern;
    for (const std::string& path : Resources::List(name + 's', ".json")) {
      if (fnmatch(wanted.c_str(), path.c_str(), 0) == 0)
        subjects.push_back({static_cast<Subject::Kind>(kind.value), path});
    }
    if (!subjects.empty()) return subjects;
  }
  throw std::runtime_error("No template, model or scene in " + Resources::folder() + " is called " + pattern + '.');
}

/*
 * Runs each disk operation inside a wrapper that turns a std::system_error into an analytics
 * record and returns normally.
 */
#include "framework/state/files/file_access.h"

#include <system_error>

#include "engine/core/function_ref.h"
#include "engine/core/type_name.h"
#include "engine/storage/files.h"
#include "framework/services/analytics/analytic_control.h"

namespace Orvane::FileAccess {
namespace {

using namespace Engine;

void ReportingFailure(FunctionRef<void()> access) {
  try {
    // Exceptions of other types still pass to the caller.
    access();
  } catch (const std::system_error& error) {
    AnalyticControl::RecordCustomException(ShortTypeName(typeid(error)), error.what());
  }
}

}  // namespace

std::string Write(std::string file, std::string_view content) {
  ReportingFailure([&] { Files::Write(file, content); });
  // The path comes back whether or not the write succeeded, so it is no proof that the file
  // exists.
  return file;
}

std::string WriteCopy(std::string file, std::string_view content) {
  ReportingFailure([&] { Files::WriteCopy(file, content); });
  return file;
}

void CreateFolder(const std::string& folder) {
  ReportingFailure([&] { Files::CreateFolder(folder); });
}

void Remove(const std::string& file) {
  ReportingFailure([&] { Files::Remove(file); });
}

void RemoveFilesDirectlyIn(const std::string& folder) {
  ReportingFailure([&] { Files::RemoveFilesDirectlyIn(folder); });
}

}  // namespace Orvane::FileAccess

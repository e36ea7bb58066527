#pragma once

#include "engine/core/fields.h"

namespace Orvane {

// Asks an editor for a button that calls a method. Name any of the three, in this order:
//   ExposeMethodInEditorAttribute{.name = "Rebuild now"}.Declare(fields, "Rebuild", &Maze::Rebuild);
struct ExposeMethodInEditorAttribute {
  enum class Mode { AlwaysEnabled, EnabledInPlayMode, DisabledInPlayMode };
  enum class Spacing { None, Before, After };

  // Declares the method as Fields::Method does, with this attribute on it.
  template <class T>
  void Declare(Engine::Fields<T>& fields, const char* methodName, void (T::*method)()) const {
    fields.Method(methodName, method);
    byMethodName<T>.insert_or_assign(methodName, *this);
  }

  // Null unless the class itself declared the method with one.
  template <class T>
  static const ExposeMethodInEditorAttribute* Find(const std::string& methodName) {
    if (!Engine::TypeOf<T>().FindMethod(methodName)) return nullptr;
    const auto found = byMethodName<T>.find(methodName);
    return found == byMethodName<T>.end() ? nullptr : &found->second;
  }

  std::string name;  // on the button; the method's own when empty
  Mode mode = Mode::AlwaysEnabled;
  Spacing spacing = Spacing::None;

 private:
  template <class T>
  static inline std::map<std::string, ExposeMethodInEditorAttribute> byMethodName;
};

}  // namespace Orvane

#pragma once
// The qualified name of a class as a text: its package path, "::" and the
// class name ("vavuzav.master.generated::UiStringTable"). A key of maps
// built and searched in one run; unique per class.
#include <string>

#include "lang/TypeName.hpp"

namespace vavuzav::common::tools {

struct TypeTools {
  template <lang::HasTypeName T>
  static std::string getRawClassName() {
    return rawClassName(lang::typeNameOf<T>);
  }
  // The same form made from a full dotted name.
  static std::string rawClassName(std::string_view dottedName) {
    const std::size_t dot = dottedName.rfind('.');
    if (dot == std::string_view::npos) return std::string(dottedName);
    return std::string(dottedName.substr(0, dot)) + "::" + std::string(dottedName.substr(dot + 1));
  }
};

}  // namespace vavuzav::common::tools

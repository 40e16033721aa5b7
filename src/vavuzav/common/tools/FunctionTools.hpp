#pragma once
// Constant functions, given where a handler is required and nothing (or a
// fixed answer) is to happen. Each is a function object, so it can be passed
// as a callable of any argument types:
//   dialog.onClose(FunctionTools::emptyFunction1);
//   auto always7 = FunctionTools::returnFunction0(7);   // always7() == 7
#include <string_view>
#include <utility>

#include "vavuzav/common/bind/BindImpl.hpp"

namespace vavuzav::common::tools {

struct FunctionTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.FunctionTools";

  static constexpr auto emptyFunction0 = [] {};
  static constexpr auto emptyFunction1 = [](const auto&) {};
  static constexpr auto emptyFunction2 = [](const auto&, const auto&) {};
  static constexpr auto returnTrue = [] { return true; };
  static constexpr auto returnFalse = [] { return false; };
  static constexpr auto returnValue0 = [](const auto& v) { return v; };
  // Returns a and ignores b: maps an element and its index to the element.
  static constexpr auto returnValue1 = [](const auto& a, const auto&) { return a; };

  // A callable of no arguments that returns v on every call.
  template <class T>
  static auto returnFunction0(T v) {
    return bind::BindImpl1_0(returnValue0, std::move(v));
  }
};

}  // namespace vavuzav::common::tools

#pragma once
// State of the tagged logger's process-wide category filter. It only moves
// forward: Yet -> DisplayWarning (first output before the filter) -> Ready.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::util {

enum class TagState { Yet, DisplayWarning, Ready };

}  // namespace jp::tenu::util

template <>
struct lang::EnumInfo<jp::tenu::util::TagState> {
  static constexpr std::string_view kTypeName = "jp.tenu.util.TagState";
  static constexpr std::array<std::string_view, 3> kConstructors{"Yet", "DisplayWarning", "Ready"};
};

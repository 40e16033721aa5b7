/*
 * Declares three log categories and gives the enum its type name and its constructor names, listed
 * in the order of the enumerators.
 */
#pragma once
// The library's own general log categories.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::util {

enum class CommonTag { Common, Debug, Warning };

}  // namespace jp::tenu::util

template <>
struct lang::EnumInfo<jp::tenu::util::CommonTag> {
  static constexpr std::string_view kTypeName = "jp.tenu.util.CommonTag";
  static constexpr std::array<std::string_view, 3> kConstructors{"Common", "Debug", "Warning"};
};

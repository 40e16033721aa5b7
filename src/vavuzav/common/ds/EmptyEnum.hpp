#pragma once
// An enumeration without constructors: no value of it exists. It stands as a
// type argument where a family of messages has no messages of one kind.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::common::ds {

enum class EmptyEnum {};

}  // namespace vavuzav::common::ds

template <>
struct lang::EnumInfo<vavuzav::common::ds::EmptyEnum> {
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.EmptyEnum";
  static constexpr std::array<std::string_view, 0> kConstructors{};
};

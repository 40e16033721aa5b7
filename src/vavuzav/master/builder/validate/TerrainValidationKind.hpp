#pragma once
// The kinds of check applied to terrain maps when master data is validated.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::master::builder::validate {

enum class TerrainValidationKind { Common };

}  // namespace vavuzav::master::builder::validate

template <>
struct lang::EnumInfo<vavuzav::master::builder::validate::TerrainValidationKind> {
  static constexpr std::string_view kTypeName = "vavuzav.master.builder.validate.TerrainValidationKind";
  static constexpr std::array<std::string_view, 1> kConstructors{"Common"};
};

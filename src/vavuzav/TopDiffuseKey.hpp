#pragma once
// Keys under which the composition root registers what several of its
// sections share by a concrete class rather than by an interface.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav {

enum class TopDiffuseKey {
  // The record/replay controller (an AdvancedReproduce).
  ReproduceKey,
};

}  // namespace vavuzav

template <>
struct lang::EnumInfo<vavuzav::TopDiffuseKey> {
  static constexpr std::string_view kTypeName = "vavuzav.TopDiffuseKey";
  static constexpr std::array<std::string_view, 1> kConstructors{"ReproduceKey"};
};

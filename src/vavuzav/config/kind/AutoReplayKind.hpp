#pragma once
// Automatic replay of recorded runs; off in every variant.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace AutoReplayKind_ {
struct Disabled {
  auto tie() const { return std::tie(); }
  bool operator==(const Disabled&) const = default;
};
}  // namespace AutoReplayKind_

struct AutoReplayKind : lang::Enum<AutoReplayKind_::Disabled> {
  using Enum::Enum;
  using Disabled = AutoReplayKind_::Disabled;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.AutoReplayKind";
  static constexpr std::array<std::string_view, 1> kConstructors{"Disabled"};
};

}  // namespace vavuzav::config::kind

#pragma once
// The live-broadcast link, or none.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace BroadcastingConfigKind_ {
struct Disabled {
  auto tie() const { return std::tie(); }
  bool operator==(const Disabled&) const = default;
};
struct Mirrativ {
  std::string link;
  auto tie() const { return std::tie(link); }
  bool operator==(const Mirrativ&) const = default;
};
}  // namespace BroadcastingConfigKind_

struct BroadcastingConfigKind : lang::Enum<BroadcastingConfigKind_::Disabled, BroadcastingConfigKind_::Mirrativ> {
  using Enum::Enum;
  using Disabled = BroadcastingConfigKind_::Disabled;
  using Mirrativ = BroadcastingConfigKind_::Mirrativ;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.BroadcastingConfigKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"Disabled", "Mirrativ"};
};

}  // namespace vavuzav::config::kind

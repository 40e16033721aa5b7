#pragma once
// The developer operation panel. Disabled books only the dummy operation
// hook; every other kind (Enabled, Folded) books the panel's logic, hook,
// overlay and battery counter. What sets Folded apart is the panel's own
// concern: it is built the same way.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace OperationKind_ {
struct Disabled {
  auto tie() const { return std::tie(); }
  bool operator==(const Disabled&) const = default;
};
struct Enabled {
  auto tie() const { return std::tie(); }
  bool operator==(const Enabled&) const = default;
};
struct Folded {
  auto tie() const { return std::tie(); }
  bool operator==(const Folded&) const = default;
};
}  // namespace OperationKind_

struct OperationKind : lang::Enum<OperationKind_::Disabled, OperationKind_::Enabled, OperationKind_::Folded> {
  using Enum::Enum;
  using Disabled = OperationKind_::Disabled;
  using Enabled = OperationKind_::Enabled;
  using Folded = OperationKind_::Folded;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.OperationKind";
  static constexpr std::array<std::string_view, 3> kConstructors{"Disabled", "Enabled", "Folded"};
};

}  // namespace vavuzav::config::kind

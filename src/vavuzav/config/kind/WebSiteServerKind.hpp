/*
 * A choice between two alternatives that carry no data. Since tie() is an empty tuple and there
 * are no fields to compare, two values of the same alternative are equal.
 */
#pragma once
// The game's web site.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace WebSiteServerKind_ {
struct Production {
  auto tie() const { return std::tie(); }
  bool operator==(const Production&) const = default;
};
struct PreTest {
  auto tie() const { return std::tie(); }
  bool operator==(const PreTest&) const = default;
};
}  // namespace WebSiteServerKind_

struct WebSiteServerKind : lang::Enum<WebSiteServerKind_::Production, WebSiteServerKind_::PreTest> {
  using Enum::Enum;
  using Production = WebSiteServerKind_::Production;
  using PreTest = WebSiteServerKind_::PreTest;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.WebSiteServerKind";
  // Same order as the alternatives in the base's argument list; keep the two in step when adding
  // or moving one.
  static constexpr std::array<std::string_view, 2> kConstructors{"Production", "PreTest"};
};

}  // namespace vavuzav::config::kind

#pragma once
// The server of the contact and help pages.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace ContactServerKind_ {
struct Custom {
  std::string address;
  auto tie() const { return std::tie(address); }
  bool operator==(const Custom&) const = default;
};
struct Production {
  auto tie() const { return std::tie(); }
  bool operator==(const Production&) const = default;
};
struct PreTest {
  auto tie() const { return std::tie(); }
  bool operator==(const PreTest&) const = default;
};
}  // namespace ContactServerKind_

struct ContactServerKind : lang::Enum<ContactServerKind_::Custom, ContactServerKind_::Production, ContactServerKind_::PreTest> {
  using Enum::Enum;
  using Custom = ContactServerKind_::Custom;
  using Production = ContactServerKind_::Production;
  using PreTest = ContactServerKind_::PreTest;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.ContactServerKind";
  static constexpr std::array<std::string_view, 3> kConstructors{"Custom", "Production", "PreTest"};
};

}  // namespace vavuzav::config::kind

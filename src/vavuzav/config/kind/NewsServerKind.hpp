#pragma once
// The server of the news pages.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace NewsServerKind_ {
struct Production {
  auto tie() const { return std::tie(); }
  bool operator==(const Production&) const = default;
};
struct PreTest {
  auto tie() const { return std::tie(); }
  bool operator==(const PreTest&) const = default;
};
}  // namespace NewsServerKind_

struct NewsServerKind : lang::Enum<NewsServerKind_::Production, NewsServerKind_::PreTest> {
  using Enum::Enum;
  using Production = NewsServerKind_::Production;
  using PreTest = NewsServerKind_::PreTest;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.NewsServerKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"Production", "PreTest"};
};

}  // namespace vavuzav::config::kind

#pragma once
// The publishing target of the build.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace PublishTargetKind_ {
struct Release {
  auto tie() const { return std::tie(); }
  bool operator==(const Release&) const = default;
};
struct Dev {
  auto tie() const { return std::tie(); }
  bool operator==(const Dev&) const = default;
};
}  // namespace PublishTargetKind_

struct PublishTargetKind : lang::Enum<PublishTargetKind_::Release, PublishTargetKind_::Dev> {
  using Enum::Enum;
  using Release = PublishTargetKind_::Release;
  using Dev = PublishTargetKind_::Dev;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.PublishTargetKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"Release", "Dev"};
};

}  // namespace vavuzav::config::kind

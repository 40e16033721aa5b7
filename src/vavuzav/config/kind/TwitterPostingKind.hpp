#pragma once
// Where social posting links point: the social network, or the loopback host.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace TwitterPostingKind_ {
struct RealTwitter {
  auto tie() const { return std::tie(); }
  bool operator==(const RealTwitter&) const = default;
};
struct Dummy {
  auto tie() const { return std::tie(); }
  bool operator==(const Dummy&) const = default;
};
}  // namespace TwitterPostingKind_

struct TwitterPostingKind : lang::Enum<TwitterPostingKind_::RealTwitter, TwitterPostingKind_::Dummy> {
  using Enum::Enum;
  using RealTwitter = TwitterPostingKind_::RealTwitter;
  using Dummy = TwitterPostingKind_::Dummy;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.TwitterPostingKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"RealTwitter", "Dummy"};
};

}  // namespace vavuzav::config::kind

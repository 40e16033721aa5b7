#pragma once
// The publishing platform of the build.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace PublishPlatformKind_ {
struct Ios {
  auto tie() const { return std::tie(); }
  bool operator==(const Ios&) const = default;
};
struct Channel {
  auto tie() const { return std::tie(); }
  bool operator==(const Channel&) const = default;
};
struct Android {
  auto tie() const { return std::tie(); }
  bool operator==(const Android&) const = default;
};
}  // namespace PublishPlatformKind_

struct PublishPlatformKind : lang::Enum<PublishPlatformKind_::Ios, PublishPlatformKind_::Channel, PublishPlatformKind_::Android> {
  using Enum::Enum;
  using Ios = PublishPlatformKind_::Ios;
  using Channel = PublishPlatformKind_::Channel;
  using Android = PublishPlatformKind_::Android;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.PublishPlatformKind";
  static constexpr std::array<std::string_view, 3> kConstructors{"Ios", "Channel", "Android"};
};

}  // namespace vavuzav::config::kind

#pragma once
// An artificial delay of socket traffic, for development.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"

namespace vavuzav::config::kind {

namespace SocketDelayMode_ {
struct None {
  auto tie() const { return std::tie(); }
  bool operator==(const None&) const = default;
};
struct Delay {
  lang::Int first;
  lang::Int second;
  auto tie() const { return std::tie(first, second); }
  bool operator==(const Delay&) const = default;
};
}  // namespace SocketDelayMode_

struct SocketDelayMode : lang::Enum<SocketDelayMode_::None, SocketDelayMode_::Delay> {
  using Enum::Enum;
  using None = SocketDelayMode_::None;
  using Delay = SocketDelayMode_::Delay;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.SocketDelayMode";
  static constexpr std::array<std::string_view, 2> kConstructors{"None", "Delay"};
};

}  // namespace vavuzav::config::kind

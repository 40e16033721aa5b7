#pragma once
// The game server the client talks to. The index of each constructor is
// part of stored records (through ApiServerId and replays), so the order is
// fixed.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace ApiServerKind_ {
struct Production {
  auto tie() const { return std::tie(); }
  bool operator==(const Production&) const = default;
};
struct Staging {
  std::string serverBasePath;      // API base address
  std::string akamizedServerPath;  // CDN address
  auto tie() const { return std::tie(serverBasePath, akamizedServerPath); }
  bool operator==(const Staging&) const = default;
};
struct Debug {
  auto tie() const { return std::tie(); }
  bool operator==(const Debug&) const = default;
};
struct Sandbox {
  auto tie() const { return std::tie(); }
  bool operator==(const Sandbox&) const = default;
};
struct Dev1 {
  auto tie() const { return std::tie(); }
  bool operator==(const Dev1&) const = default;
};
struct Localhost {
  auto tie() const { return std::tie(); }
  bool operator==(const Localhost&) const = default;
};
struct Custom {
  std::string scheme;
  std::string host;
  auto tie() const { return std::tie(scheme, host); }
  bool operator==(const Custom&) const = default;
};
}  // namespace ApiServerKind_

struct ApiServerKind : lang::Enum<ApiServerKind_::Production, ApiServerKind_::Staging, ApiServerKind_::Debug,
                                  ApiServerKind_::Sandbox, ApiServerKind_::Dev1, ApiServerKind_::Localhost,
                                  ApiServerKind_::Custom> {
  using Enum::Enum;
  using Production = ApiServerKind_::Production;
  using Staging = ApiServerKind_::Staging;
  using Debug = ApiServerKind_::Debug;
  using Sandbox = ApiServerKind_::Sandbox;
  using Dev1 = ApiServerKind_::Dev1;
  using Localhost = ApiServerKind_::Localhost;
  using Custom = ApiServerKind_::Custom;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.ApiServerKind";
  static constexpr std::array<std::string_view, 7> kConstructors{"Production", "Staging", "Debug", "Sandbox",
                                                                 "Dev1",       "Localhost", "Custom"};
};

}  // namespace vavuzav::config::kind

#pragma once
// Which server client the section tree builds: the offline fake server over
// its settings (shared by every build of the tree), the real server client,
// or the empty one that answers nothing (used while a log is replayed).
#include <array>
#include <memory>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"

namespace vavuzav::config::kind {

namespace RemoteKind_ {
struct DummyRemote {
  std::shared_ptr<context::remote::dummy::DummyRemoteConfig> config;
  auto tie() const { return std::tie(config); }
  bool operator==(const DummyRemote&) const = default;
};
struct RealRemote {
  auto tie() const { return std::tie(); }
  bool operator==(const RealRemote&) const = default;
};
struct EmptyRemote {
  auto tie() const { return std::tie(); }
  bool operator==(const EmptyRemote&) const = default;
};
}  // namespace RemoteKind_

struct RemoteKind : lang::Enum<RemoteKind_::DummyRemote, RemoteKind_::RealRemote, RemoteKind_::EmptyRemote> {
  using Enum::Enum;
  using DummyRemote = RemoteKind_::DummyRemote;
  using RealRemote = RemoteKind_::RealRemote;
  using EmptyRemote = RemoteKind_::EmptyRemote;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.RemoteKind";
  static constexpr std::array<std::string_view, 3> kConstructors{"DummyRemote", "RealRemote", "EmptyRemote"};
};

}  // namespace vavuzav::config::kind

#pragma once
// The settings of the offline fake server. One settings object is shared by
// every build of the section tree (held by std::shared_ptr).
//
// Only the socket endpoint exists so far; the fake server section adds its
// fixed quest-finish mission information (none by default) and the weights
// of its invitation outcomes when it is built.
#include <memory>
#include <string_view>

#include "vavuzav/online/socket/SocketConfig.hpp"

namespace vavuzav::context::remote::dummy {

class DummyRemoteConfig {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.dummy.DummyRemoteConfig";

  explicit DummyRemoteConfig(online::socket::SocketConfig socket_) : socket(std::move(socket_)) {}

  // The endpoint of the fake server's socket connections.
  online::socket::SocketConfig socket;
};

}  // namespace vavuzav::context::remote::dummy

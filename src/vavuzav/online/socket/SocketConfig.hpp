#pragma once
// A socket endpoint: host and port.
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::online::socket {

struct SocketConfig {
  static constexpr std::string_view kTypeName = "vavuzav.online.socket.SocketConfig";

  std::string host;
  lang::Int port = 0;

  SocketConfig() = default;
  SocketConfig(std::string host_, lang::Int port_) : host(std::move(host_)), port(port_) {}
  bool operator==(const SocketConfig&) const = default;

  // The local machine's loopback host name, port 9090; set by initStatic.
  static SocketConfig LOCALHOST_CONFIG;
  static void initStatic();
};

inline SocketConfig SocketConfig::LOCALHOST_CONFIG;

}  // namespace vavuzav::online::socket

#pragma once
// A socket endpoint: host and port.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"
#include "lang/Show.hpp"

namespace vavuzav::online::socket {

struct SocketConfig {
  static constexpr std::string_view kTypeName = "vavuzav.online.socket.SocketConfig";

  std::string host;
  lang::Int port = 0;

  SocketConfig() = default;
  SocketConfig(std::string host_, lang::Int port_) : host(std::move(host_)), port(port_) {}
  bool operator==(const SocketConfig&) const = default;
  auto tie() const { return std::tie(host, port); }
  static constexpr std::array<std::string_view, 2> kFieldNames{"host", "port"};
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }

  // The local machine's loopback host name, port 9090; set by initStatic.
  static SocketConfig LOCALHOST_CONFIG;
  static void initStatic();
};

inline SocketConfig SocketConfig::LOCALHOST_CONFIG;

}  // namespace vavuzav::online::socket

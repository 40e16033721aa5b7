/*
 * Fills the shared loopback endpoint, which is blank with port 0 beforehand.
 */
#include "vavuzav/online/socket/SocketConfig.hpp"

namespace vavuzav::online::socket {

void SocketConfig::initStatic() { LOCALHOST_CONFIG = SocketConfig("localhost", 9090); }

}  // namespace vavuzav::online::socket

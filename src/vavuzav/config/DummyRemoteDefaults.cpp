#include "vavuzav/config/DummyRemoteDefaults.hpp"

#include "vavuzav/online/socket/SocketConfig.hpp"

namespace vavuzav::config {

void DummyRemoteDefaults::initStatic() {
  dummyRemoteConfig =
      std::make_shared<context::remote::dummy::DummyRemoteConfig>(online::socket::SocketConfig("127.0.0.1", 9090));
  // The offline default speaks the server's wire form, so a run without a
  // server still frames, signs and reads every reply as it would online.
  dummyRemoteConfig->framed = true;
}

}  // namespace vavuzav::config

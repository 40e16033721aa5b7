#pragma once
// What the debug tools' uploads go through: the HTTP client (none: the
// machine has no network), the clock that times the answers and the device
// whose model and release the request names.
#include <memory>

#include "lang/Clock.hpp"
#include "platform/http/HttpTransport.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"

namespace vavuzav::context::debug {

struct MisclogChannel {
  platform::http::HttpTransport* transport = nullptr;
  std::shared_ptr<const lang::Clock> clock;
  std::shared_ptr<remote::DeviceHeaderSource> device;
};

}  // namespace vavuzav::context::debug

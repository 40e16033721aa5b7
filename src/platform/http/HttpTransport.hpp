#pragma once
// The HTTP client of the platform. A transport runs the transfers that
// loaders start and hands each loader its body and events from poll(),
// which its owner calls on the logic thread (the client's main run once per
// frame, from a frame-exit listener of the runtime): nothing is ever raised
// from inside start(), abort() or a network callback.
//
// A listener that throws ends poll() there; the events not yet raised stay
// queued and are raised by the next poll().
#include <memory>

#include "platform/http/HttpRequest.hpp"

namespace platform::http {

class HttpLoader;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Begins the transfer of `loader` (HttpLoader::load calls it).
  virtual void start(std::shared_ptr<HttpLoader> loader, const HttpRequest& request) = 0;
  // Stops the loader's transfer; its queued events are dropped.
  virtual void abort(HttpLoader& loader) = 0;
  // Advances every transfer and raises the events that arrived.
  virtual void poll() = 0;
  // A transfer that receives nothing for this long fails with an
  // input/output error (0: no limit). Applies to transfers started later.
  virtual void setIdleTimeoutMs(int ms) = 0;
  // Transfers started and not yet finished.
  virtual std::size_t activeCount() const = 0;
};

}  // namespace platform::http

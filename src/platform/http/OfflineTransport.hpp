#pragma once
// The HTTP client of a machine without a network: every transfer fails at
// the next poll() with an input/output error ("no network"), as a
// connection that cannot be made does.
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "platform/http/HttpTransport.hpp"

namespace platform::http {

class OfflineTransport final : public HttpTransport {
 public:
  // The error id of the failure: libcurl's "could not connect".
  static constexpr lang::Int kErrorId = 7;

  OfflineTransport() = default;
  // The loaders still waiting for their failure are told that none will come.
  ~OfflineTransport() override;
  OfflineTransport(const OfflineTransport&) = delete;
  OfflineTransport& operator=(const OfflineTransport&) = delete;

  void start(std::shared_ptr<HttpLoader> loader, const HttpRequest& request) override;
  void abort(HttpLoader& loader) override;
  void poll() override;
  void setIdleTimeoutMs(int) override {}
  std::size_t activeCount() const override { return pending_.size(); }

 private:
  std::vector<std::shared_ptr<HttpLoader>> pending_;
};

}  // namespace platform::http

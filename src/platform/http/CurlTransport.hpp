#pragma once
// The real HTTP client: libcurl's multi interface, driven without threads.
// poll() lets curl move every transfer on without waiting, collects what
// finished, and only then raises the events, so no listener runs inside a
// curl callback. Failures keep curl's own code as their error id: TLS and
// certificate failures raise SecurityError, every other failure IoError.
// Only http and https are spoken, redirects are not followed and no proxy
// is used.
#include <memory>

#include "platform/http/HttpTransport.hpp"

namespace platform::http {

class CurlTransport final : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void start(std::shared_ptr<HttpLoader> loader, const HttpRequest& request) override;
  void abort(HttpLoader& loader) override;
  void poll() override;
  void setIdleTimeoutMs(int ms) override;
  std::size_t activeCount() const override;

  // Whether a curl result code is a TLS or certificate failure.
  static bool isSecurityFailure(int curlCode);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::http

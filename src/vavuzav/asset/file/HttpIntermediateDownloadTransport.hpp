#pragma once
// The intermediate asset server's fetch over the platform's HTTP client: a
// GET per call, the body taken as bytes. A completed response whose status
// is not 200, and an input/output error after a status other than 0 and
// 200, are HTTP status errors (code "H" + status); other input/output and
// security errors carry the transport's id (code "F" + id) and text. No
// time-out is set. Handlers run from the transport's poll().
//
// A running transfer keeps itself alive through its loader's listeners
// until it ends; the fetch aborts the transfers still running when it is
// destroyed, which must happen before the transport is.
#include <memory>
#include <vector>

#include "vavuzav/asset/file/IntermediateDownloadTransport.hpp"

namespace platform::http {
class HttpTransport;
}

namespace vavuzav::asset::file {

class HttpIntermediateDownloadTransport final : public IntermediateDownloadTransport {
 public:
  explicit HttpIntermediateDownloadTransport(platform::http::HttpTransport& transport) : transport_(transport) {}
  ~HttpIntermediateDownloadTransport() override;
  HttpIntermediateDownloadTransport(const HttpIntermediateDownloadTransport&) = delete;
  HttpIntermediateDownloadTransport& operator=(const HttpIntermediateDownloadTransport&) = delete;

  void get(const std::string& url, std::function<void(std::vector<std::uint8_t>)> success,
           std::function<void(const IntermediateDownloadFailure&)> failure) override;

  struct Transfer;

 private:
  platform::http::HttpTransport& transport_;
  std::vector<std::weak_ptr<Transfer>> running_;
};

}  // namespace vavuzav::asset::file

#pragma once
// The intermediate asset server's fetch over the platform's HTTP client: a
// GET per call, the body taken as bytes. A completed response whose status
// is not 200, and an input/output error after a status other than 0 and
// 200, are HTTP status errors (code "H" + status); other input/output and
// security errors carry the transport's id (code "F" + id) and text. No
// time-out is set. Handlers run from the transport's poll().
//
// A running transfer keeps itself, and whatever its handlers hold (the
// loaders that asked, and through them this fetch), alive through its
// loader's listeners until it ends. close() ends them all at once: their
// transfers are aborted and no handler of theirs is called. Destruction
// closes too; the transport must outlive the fetch.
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
  // Aborts every running transfer; their handlers are dropped uncalled.
  void close();

  struct Transfer;

 private:
  platform::http::HttpTransport& transport_;
  std::vector<std::weak_ptr<Transfer>> running_;
};

}  // namespace vavuzav::asset::file

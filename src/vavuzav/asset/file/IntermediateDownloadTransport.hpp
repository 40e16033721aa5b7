#pragma once
// The HTTP fetch of read kind 3: one GET whose response is taken as bytes,
// the platform's HTTP cache allowed to answer and to store it. Exactly one
// handler is called, later, from the HTTP client's event (never inside the
// call). A completed response whose status is not 200, and an input/output
// error after a status other than 0 and 200, fail as an HTTP status error;
// other failures carry their own kind.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vavuzav::asset::file {

struct IntermediateDownloadFailure {
  enum class Kind { HttpStatusError, IoError, SecurityError, Timeout };
  Kind kind = Kind::IoError;
  int status = 0;
  // The error's code and description as failure reports show them.
  std::string code;
  std::string description;
};

class IntermediateDownloadTransport {
 public:
  virtual ~IntermediateDownloadTransport() = default;
  virtual void get(const std::string& url, std::function<void(std::vector<std::uint8_t>)> success,
                   std::function<void(const IntermediateDownloadFailure&)> failure) = 0;
};

}  // namespace vavuzav::asset::file

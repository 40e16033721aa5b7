#pragma once
// Fetches one file of read kind 3 from the intermediate asset server: tries
// the candidate URLs in order and takes the first that answers. HTTP status
// 403 or 404 means that directory does not hold the file and moves to the
// next candidate; when none is left the failure handler runs (at once when
// there are no candidates). Any other failure raises ClientError 8207 from
// the HTTP event. The URL sent has every "$" as "%24"; reports name the
// location as resolved. One request is in flight at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/file/IntermediateDownloadTransport.hpp"

namespace vavuzav::asset::file {

class IntermediateDownloadFilesLoader : public std::enable_shared_from_this<IntermediateDownloadFilesLoader> {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // Decodes the response of `location` and gives what hands the value over.
  using Convert = std::function<std::function<void()>(const std::string& location, Bytes& bytes)>;
  using Decode = std::function<std::function<void()>(Bytes& bytes)>;
  static constexpr lang::Int kDownloadFailed = 8207;

  // Starts the first request at once.
  static std::shared_ptr<IntermediateDownloadFilesLoader> start(std::shared_ptr<IntermediateDownloadTransport> transport,
                                                                std::vector<std::string> paths, Convert convert,
                                                                std::function<void()> failureHandler);
  static Convert ignorePathForConvert(Decode decode);
  static std::string urlOf(const std::string& location);

 private:
  IntermediateDownloadFilesLoader() = default;
  void startDownloadFile();
  void remoteFailureHandler(const IntermediateDownloadFailure& error);

  std::shared_ptr<IntermediateDownloadTransport> transport_;
  std::vector<std::string> paths_;
  std::size_t index_ = 0;
  Convert convert_;
  std::function<void()> failureHandler_;
};

}  // namespace vavuzav::asset::file

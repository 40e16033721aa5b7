/*
 * Asks the transport for one candidate location after another and passes the first response to the
 * converter. index_ names the candidate in flight and moves on only after a 403 or 404; running
 * past the last one calls the failure handler.
 */
#include "vavuzav/asset/file/IntermediateDownloadFilesLoader.hpp"

#include <utility>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::file {

std::shared_ptr<IntermediateDownloadFilesLoader> IntermediateDownloadFilesLoader::start(
    std::shared_ptr<IntermediateDownloadTransport> transport, std::vector<std::string> paths, Convert convert,
    std::function<void()> failureHandler) {
  std::shared_ptr<IntermediateDownloadFilesLoader> loader(new IntermediateDownloadFilesLoader());
  loader->transport_ = std::move(transport);
  loader->paths_ = std::move(paths);
  loader->convert_ = std::move(convert);
  loader->failureHandler_ = std::move(failureHandler);
  // shared_from_this() is used inside, so the loader must already be owned by a shared pointer; a
  // constructor could not make this call.
  loader->startDownloadFile();
  return loader;
}

IntermediateDownloadFilesLoader::Convert IntermediateDownloadFilesLoader::ignorePathForConvert(Decode decode) {
  return [decode = std::move(decode)](const std::string&, Bytes& bytes) { return decode(bytes); };
}

// "a/$b.png" becomes "a/%24b.png"; every other character, a "%" included, passes unchanged.
std::string IntermediateDownloadFilesLoader::urlOf(const std::string& location) {
  std::string url;
  url.reserve(location.size());
  for (const char c : location) {
    if (c == '$') {
      url += "%24";
    } else {
      url += c;
    }
  }
  return url;
}

void IntermediateDownloadFilesLoader::startDownloadFile() {
  if (index_ >= paths_.size()) {
    if (failureHandler_) failureHandler_();
    return;
  }
  const std::string location = paths_[index_];
  // The request's handlers keep the loader alive until one of them runs.
  auto self = shared_from_this();
  transport_->get(
      urlOf(location),
      [self, location](Bytes bytes) {
        // The converter may return an empty function when there is nothing to hand over.
        const std::function<void()> deliver = self->convert_(location, bytes);
        if (deliver) deliver();
      },
      [self](const IntermediateDownloadFailure& error) { self->remoteFailureHandler(error); });
}

void IntermediateDownloadFilesLoader::remoteFailureHandler(const IntermediateDownloadFailure& error) {
  // With two candidates, a 404 on the first moves index_ from 0 to 1 and requests the second; a
  // 500 on the first raises and the second is not tried.
  if (error.kind == IntermediateDownloadFailure::Kind::HttpStatusError && (error.status == 403 || error.status == 404)) {
    ++index_;
    startDownloadFile();
    return;
  }
  // index_ has not moved, so it still names the location that failed, in its unescaped form.
  throw error::ClientError(kDownloadFailed,
                           "尝试下载路径" + paths_[index_] + "时发生错误:" + error.code + ":" + error.description);
}

}  // namespace vavuzav::asset::file

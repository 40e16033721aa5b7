/*
 * Repeats one download for as long as isRunning_ holds. The run handler sends the first request
 * and the success handler sends the next, so the requests follow one another instead of
 * overlapping. dispose just clears the flag, and the handlers read it when the request in flight
 * ends. A failure is not retried but handed to the downloader, which takes this worker out of the
 * tree.
 */
#include "vavuzav/context/assetDownloader/AssetBackgroundDownloadWorker.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "platform/http/HttpRequest.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/context/remote/RemoteTransfers.hpp"

namespace vavuzav::context::assetDownloader {

AssetBackgroundDownloadWorker::AssetBackgroundDownloadWorker(remote::RemoteTransfer transfer, std::string base)
    : transfer_(transfer), url_(std::move(base) + std::string(kArchivePath)) {
  gear.addRunHandler([this] { startDownload(); });
  gear.disposeTask([this] { dispose(); });
}

void AssetBackgroundDownloadWorker::startDownload() {
  note->log("[Background Download] begin download");
  platform::http::HttpRequest request;
  request.url = url_;
  request.method = "GET";
  // A copy, so that each round reads the strict setting afresh while transfer_ stays as it was
  // constructed.
  remote::RemoteTransfer transfer = transfer_;
  transfer.strictRemote = devConfig->isStrictRemote();
  // The handlers hold the loop: a download in flight completes after a stop.
  auto self = std::static_pointer_cast<AssetBackgroundDownloadWorker>(shared_from_this());
  remote::RemoteTransfers::startDownloadInMemory(
      transfer, std::move(request), [self](const lang::Bytes& bytes) { self->downloadSuccessHandler(bytes); },
      [self](const remote::RemoteErrorPtr& error) { self->downloadErrorHandler(error); }, [](double) {},
      &*note, devConfig->connectionTotalTimeout, kMaxArchiveBytes);
}

void AssetBackgroundDownloadWorker::downloadSuccessHandler(const lang::Bytes&) {
  note->log("[Background Download] end download");
  if (isRunning_) {
    startDownload();
  } else {
    note->log("[Background Download] stopped");
  }
}

void AssetBackgroundDownloadWorker::downloadErrorHandler(const remote::RemoteErrorPtr& error) {
  note->log("[Background Download] failed to download: " + lang::show(*error));
  // A failure that arrives after dispose must not reach the downloader: its slot may hold a newer
  // worker by then, and the stop call would end that one.
  if (isRunning_) assetDownloader->stopDebugBackgroundDownload();
}

void AssetBackgroundDownloadWorker::dispose() {
  if (!isRunning_) return;
  note->log("[Background Download] request stop");
  isRunning_ = false;
}

}  // namespace vavuzav::context::assetDownloader

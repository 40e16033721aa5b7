/*
 * Downloads a file into memory and gives its bytes to the caller's callback, turning failures into
 * an input for the game logic. downloadFile checks the request, then starts the transfer with two
 * handlers, exactly one of which leads to the callback. Errors, including a missing transport,
 * meet in downloadErrorHandler, which needs a running dispatcher to pass them on.
 */
#include "vavuzav/context/downloadedCache/DownloadedCache.hpp"

#include <utility>
#include <vector>

#include "platform/http/HttpRequest.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/remote/RemoteTransfers.hpp"

namespace vavuzav::context::downloadedCache {

DownloadedCache::DownloadedCache(remote::RemoteTransfer transfer)
    : transfer_(transfer), note_(std::vector<jp::tenu::util::NoteCategory>{NoteTag::DownloadedCache}) {}

void DownloadedCache::downloadFile(const std::string& url, Callback callback) {
  platform::http::HttpRequest request;
  request.url = url;
  request.method = "GET";
  // The strictness is set on a copy, so the stored transfer stays as constructed and a change of
  // configuration takes effect at the next call.
  remote::RemoteTransfer transfer = transfer_;
  transfer.strictRemote = devConfig->isStrictRemote();
  // Checked before the transport is looked at, so a refused URL throws to the caller even on a
  // machine without a network.
  remote::RemoteUtil::validateRequest(request, transfer.strictRemote);
  if (transfer.transport == nullptr) {
    // A machine without a network: the download fails as a connection would.
    downloadErrorHandler(
        remote::RemoteError::make(remote::RemoteErrorKind::IoError{-1, "no network"}, url));
    return;
  }
  // The handlers hold the section: a download in flight is not cancelled
  // when the section goes.
  auto self = std::static_pointer_cast<DownloadedCache>(shared_from_this());
  // Both handlers own self, which also keeps note_ valid, as it is passed as a plain pointer.
  remote::RemoteTransfers::startDownloadInMemory(
      transfer, std::move(request),
      [self, callback = std::move(callback)](const lang::Bytes& bytes) {
        self->downloadFile_downloadSuccessHandler(callback, bytes);
      },
      [self](const remote::RemoteErrorPtr& error) { self->downloadErrorHandler(error); }, [](double) {}, &note_,
      devConfig->connectionTotalTimeout, kMaxBytes);
}

void DownloadedCache::downloadFile_downloadSuccessHandler(const Callback& callback, const lang::Bytes& bytes) {
  callback(lang::Bytes(bytes.begin(), bytes.end()));
}

void DownloadedCache::downloadErrorHandler(const remote::RemoteErrorPtr& error) {
  // With no dispatcher there is nowhere to send the input; the failure then leaves only this
  // warning, and the caller hears nothing.
  const auto root = hook->dispatcher();
  if (!root) {
    note_.warning("[DownloadedCache] the gateway does not run: error dropped");
    return;
  }
  input::RootSend::instant(*root, SectionCommand_::RemoteCommon{remote::RemoteCommonInput::Error{error}});
}

}  // namespace vavuzav::context::downloadedCache

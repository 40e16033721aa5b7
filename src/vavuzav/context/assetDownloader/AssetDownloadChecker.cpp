#include "vavuzav/context/assetDownloader/AssetDownloadChecker.hpp"

#include <memory>
#include <string>
#include <utility>

#include "vavuzav/context/assetDownloader/AssetDiffChain.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderErrorKind.hpp"

namespace vavuzav::context::assetDownloader {

namespace {

using ::vavuzav::remote::asset::AssetVersion;
using ::vavuzav::remote::asset::getPath::AssetGetPathResponse;
using ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse;

}  // namespace

AssetDownloadChecker::AssetDownloadChecker(CompleteHandler handler) : completeHandler_(std::move(handler)) {
  gear.addRunHandler([this] { run(); });
}

// The server's answers may come after the section (and this checker with
// it) is gone: they reach the checker only while it is in the tree, and
// hold it for the length of the call, since leaving may drop its last
// owner.
template <class F>
auto AssetDownloadChecker::whileAttached(F f) {
  std::weak_ptr<AssetDownloadChecker> weak = std::static_pointer_cast<AssetDownloadChecker>(shared_from_this());
  return [weak, f = std::move(f)](const auto&... args) {
    const auto self = weak.lock();
    if (!self || !self->gear.checkPhaseBeforeDispose()) return;
    f(*self, args...);
  };
}

void AssetDownloadChecker::run() {
  const auto info = assetDownloader->readInfoFile();
  initialVersion_ = info.isSome() ? AssetDownloader::versionOf(info.get()) : lang::Option<AssetVersion>();
  remote->assetGetPath(initialVersion_,
                       whileAttached([](AssetDownloadChecker& c, const AssetGetPathResponse& path) {
                         c.assetGetPathCompleteHandler(path);
                       }));
}

void AssetDownloadChecker::assetGetPathCompleteHandler(const AssetGetPathResponse& path) {
  if (path.full.isNone() && path.diff.isNone()) {
    note->log("[AssetDownloading] No need to update asset");
    completeHandler_(AssetCheckResult::NoNeedToDownload{});
    leave();
    return;
  }
  if (initialVersion_.isNone() && path.full.isNone()) {
    note->log("[AssetDownloading] Full archive not found in response");
    assetDownloader->sendError(AssetDownloaderErrorKind::ResponseError{"応答にFull Assetが存在しませんでした。"});
    leave();
    return;
  }
  const AssetVersion start = path.full.isSome() ? path.full.get().version : initialVersion_.get();
  AssetVersion target = start;
  if (path.diff.isSome()) {
    const AssetDiffChain::Walk walk = AssetDiffChain::walk(start, path.diff.get());
    if (walk.repeated.isSome()) {
      const std::string detail = AssetDiffChain::loopDetail(walk.repeated.get());
      note->log("[AssetDownloading] " + detail);
      assetDownloader->sendError(AssetDownloaderErrorKind::ResponseError{detail});
      leave();
      return;
    }
    // No step leads on from the installed version and no full archive is
    // offered: the client has the newest content it can reach, and asking
    // for that same version again would download it on every start.
    if (path.full.isNone() && walk.steps.empty()) {
      note->log("[AssetDownloading] No need to update asset");
      completeHandler_(AssetCheckResult::NoNeedToDownload{});
      leave();
      return;
    }
    target = walk.end;
  }
  remote->assetVersionInfo(lang::Some(target),
                           whileAttached([path](AssetDownloadChecker& c, const AssetVersionInfoResponse& info) {
                             c.assetVersionInfoCompleteHandler(path, info);
                           }));
}

void AssetDownloadChecker::assetVersionInfoCompleteHandler(const AssetGetPathResponse& path,
                                                           const AssetVersionInfoResponse& info) {
  completeHandler_(AssetCheckResult::NeedToDownload{AssetDownloadCheckResult{path, info}});
  leave();
}

void AssetDownloadChecker::leave() {
  if (gear.checkPhaseBeforeDispose()) assetDownloader->remove(*this);
}

}  // namespace vavuzav::context::assetDownloader

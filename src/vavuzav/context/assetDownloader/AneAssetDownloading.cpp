/*
 * Carries one update from the check result to the recorded version through a chain of callbacks.
 * The run step wires the native downloader's events and calls startDownload, which builds and
 * checks the archive list and hands it over. Completion passes through a delayed entry to
 * finishDownload, which waits until the application is active, and then the version is recorded.
 * Success and failure both end in dispose, which takes the object out of its parent section; a
 * cancel instead asks the parent to exit the application.
 */
#include "vavuzav/context/assetDownloader/AneAssetDownloading.hpp"

#include <utility>
#include <variant>

#include "jp/tenu/util/Delay.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/AssetDiffChain.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::assetDownloader {

namespace {

using assetDownload::AssetDownloadAne;
using ::vavuzav::remote::asset::AssetLocationInfo;
using ::vavuzav::remote::asset::AssetVersion;

// Keeps the given order, on which buildList relies to put the full archive ahead of the difference
// steps.
void append(std::vector<AssetDownloadAne::Archive>& out, const std::vector<AssetLocationInfo>& archives) {
  for (const auto& a : archives) out.push_back({a.location, a.size});
}

}  // namespace

AneAssetDownloading::AneAssetDownloading(AssetDownloadCheckResult result) : result_(std::move(result)) {
  gear.addRunHandler([this] { run(); });
}

AneAssetDownloading::~AneAssetDownloading() {
  if (finishEntry_) finishEntry_->stop();
}

// A status may end this object (leaving the section drops its last owner):
// each handler holds it for the length of the call.
template <class F>
AssetDownloadAne::Listener AneAssetDownloading::held(F f) {
  // shared_from_this needs an object that a shared_ptr already owns, so this is called from the
  // run step and not from the constructor. The listener keeps a weak pointer because this object
  // owns the downloader that holds it, and a strong one would make a cycle.
  std::weak_ptr<AneAssetDownloading> weak = std::static_pointer_cast<AneAssetDownloading>(shared_from_this());
  return [weak, f = std::move(f)](const AssetDownloadAne::Event& e) {
    const auto self = weak.lock();
    // An event that arrives once disposal has begun is dropped.
    if (!self || !self->gear.checkPhaseBeforeDispose()) return;
    f(*self, e);
  };
}

void AneAssetDownloading::run() {
  downloadAne_ = std::make_unique<AssetDownloadAne>();
  auto& ane = *downloadAne_;
  ane.addEventListener(AssetDownloadAne::COMPLETE, held([](AneAssetDownloading& self, const AssetDownloadAne::Event&) {
    self.startFinishDownload();
  }));
  ane.addEventListener(assetDownload::AssetDownloadProgressEvent::ASSET_DOWNLOAD_PROGRESS,
                       held([](AneAssetDownloading& self, const AssetDownloadAne::Event& e) {
                         self.progressManager_->progress(
                             kTransferPart, std::get<assetDownload::AssetDownloadProgressEvent>(e).progressRatio);
                       }));
  ane.addEventListener(AssetDownloadAne::ERROR, held([](AneAssetDownloading& self, const AssetDownloadAne::Event& e) {
    const auto& text = std::get<AssetDownloadAne::ErrorEvent>(e).text;
    self.failed("[AneAssetDownloading] download error: " + text, AssetDownloaderErrorKind::DownloadError{text});
  }));
  ane.addEventListener(AssetDownloadAne::IO_ERROR, held([](AneAssetDownloading& self, const AssetDownloadAne::Event& e) {
    const auto& text = std::get<AssetDownloadAne::ErrorEvent>(e).text;
    self.failed("[AneAssetDownloading] download I/O error: " + text, AssetDownloaderErrorKind::IoError{text});
  }));
  ane.addEventListener(assetDownload::AssetDownloadErrorEvent::TIMEOUT_ERROR,
                       held([](AneAssetDownloading& self, const AssetDownloadAne::Event& e) {
                         const auto& text = std::get<assetDownload::AssetDownloadErrorEvent>(e).text;
                         self.failed("[AneAssetDownloading] download timeout error: " + text,
                                     AssetDownloaderErrorKind::TimeoutError{text});
                       }));
  ane.addEventListener(AssetDownloadAne::CANCEL, held([](AneAssetDownloading& self, const AssetDownloadAne::Event&) {
    self.note->log("[AneAssetDownloading] download canceled");
    self.assetDownloader->exitApplication();
  }));
  gear.disposeTask([this] {
    if (finishEntry_) finishEntry_->stop();
    // The activation handler captures a bare this, so it must leave the parent's dispatcher before
    // this object goes.
    if (activatedCancelKey_.isSome()) {
      assetDownloader->activatedDispatcher().remove(activatedCancelKey_.get());
      activatedCancelKey_ = lang::None;
    }
    if (downloadAne_) downloadAne_->dispose();
  });
  ane.setMessageTexts({{"downloadChannelName", logicAsset->getUiString("asset_load_notification_channel_name")},
                       {"downloadTitle", logicAsset->getUiString("asset_load_title")},
                       {"downloadOnGoing", logicAsset->getUiString("asset_load_downloading")},
                       {"downloadCompleted", logicAsset->getUiString("asset_load_downloaded")}});
  ane.setTimeout(devConfig->connectionIdleTimeout, devConfig->connectionAssetDownloadTotalTimeout);
  // The weights sum to 1, with 0.99 for the transfer and 0.01 for writing the record. The manager
  // is made before startDownload, which may complete both parts at once when there is nothing to
  // fetch.
  progressManager_ = common::progress::ProgressManager::create({{kTransferPart, 0.99}, {kRecordPart, 0.01}});
  startDownload();
}

// The starting version is that of the full archive if there is one, otherwise the installed one.
// The walk then gives indexes into the difference list: for steps 2 and 0, the archives of diff[2]
// are listed before those of diff[0], and version_ becomes the walk's end.
AneAssetDownloading::List AneAssetDownloading::buildList() {
  const auto& path = result_.assetGetPathResponse;
  archives_.clear();
  AssetVersion current;
  // A full archive is a reason to fetch by itself; without one, only a walk with at least one step
  // is.
  bool leadsOn = path.full.isSome();
  if (path.full.isSome()) {
    append(archives_, path.full.get().archive);
    current = path.full.get().version;
  } else {
    const auto info = assetDownloader->readInfoFile();
    const auto installed = info.isSome() ? AssetDownloader::versionOf(info.get()) : lang::Option<AssetVersion>();
    // Differences need a version to start from, so an absent one throws here instead of going
    // through failed.
    if (installed.isNone()) throw error::ClientError(kInitialVersionNotFound, "Asset initial version not found");
    current = installed.get();
  }
  if (path.diff.isSome()) {
    const auto& diff = path.diff.get();
    const AssetDiffChain::Walk walk = AssetDiffChain::walk(current, diff);
    // A repeated version means that the chain loops. The update has already ended when Refused is
    // returned, and version_ is left unset.
    if (walk.repeated.isSome()) {
      const std::string detail = AssetDiffChain::loopDetail(walk.repeated.get());
      failed("[AneAssetDownloading] " + detail, AssetDownloaderErrorKind::ResponseError{detail});
      return List::Refused;
    }
    for (const auto step : walk.steps) append(archives_, diff[step].archive);
    current = walk.end;
    leadsOn = leadsOn || !walk.steps.empty();
  }
  version_ = current.value;
  return leadsOn ? List::Fetch : List::NothingToFetch;
}

// Sizes are checked under every configuration, locations only under a strict one. The first bad
// archive ends the update, so at most one error is sent.
bool AneAssetDownloading::checkList() {
  for (const auto& a : archives_) {
    if (a.size <= 0) {
      const std::string detail = "archive size is not positive: " + a.location + " (" + lang::intToText(a.size) + ")";
      failed("[AneAssetDownloading] " + detail, AssetDownloaderErrorKind::ResponseError{detail});
      return false;
    }
  }
  if (!devConfig->isStrictRemote()) return true;
  for (const auto& a : archives_) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "http:" gives npos and is refused.
    if (a.location.rfind("https:", 0) != 0) {
      const std::string detail = "archive location is not https: " + a.location;
      failed("[AneAssetDownloading] " + detail, AssetDownloaderErrorKind::DownloadError{detail});
      return false;
    }
  }
  return true;
}

void AneAssetDownloading::startDownload() {
  auto& downloader = *assetDownloader;
  downloader.fileSystem().createDirectory(downloader.getRootDir());
  const List list = buildList();
  // The error has been sent and the object has left its section, so nothing more may be started.
  if (list == List::Refused) return;
  if (list == List::NothingToFetch) {
    // No full archive and no step on from the installed version (the info
    // file changed after the check read it): the client already has what
    // this answer leads to. Nothing is fetched and the installed version's
    // record stays as it is; the update is done, so its progress completes
    // and the loading flow goes on.
    note->log("[AneAssetDownloading] No need to update asset");
    progressManager_->complete(kTransferPart);
    progressManager_->complete(kRecordPart);
    dispose();
    return;
  }
  if (!checkList()) return;
  // When the space check says no, this object sends no error of its own and simply ends.
  if (!downloader.checkStorageFreeSpace(result_.assetVersionInfoResponse.total_size)) {
    dispose();
    return;
  }
  // The preload manager's thread-load switch stays off on this machine:
  // the list goes to the native downloader as built.
  downloadAne_->startDownload(archives_, downloader.fileAt(downloader.getDownloadedAssetDir()),
                              downloader.getPartialDownloadedInfoFile());
}

// Reached both from the completion event and from an activation. Stopping the earlier entry keeps
// a single finish pending, and the delay moves the work out of the event that asked for it.
void AneAssetDownloading::startFinishDownload() {
  if (finishEntry_) finishEntry_->stop();
  std::weak_ptr<AneAssetDownloading> weak = std::static_pointer_cast<AneAssetDownloading>(shared_from_this());
  finishEntry_ = jp::tenu::util::Delay::delay(
      [weak] {
        if (const auto self = weak.lock()) self->finishDownload();
      },
      0);
}

void AneAssetDownloading::finishDownload() {
  finishEntry_.reset();
  if (!gear.checkPhaseBeforeDispose()) return;
  auto& downloader = *assetDownloader;
  // The handler of an earlier wait is removed on each pass, so repeated waits do not pile up
  // registrations.
  if (activatedCancelKey_.isSome()) {
    downloader.activatedDispatcher().remove(activatedCancelKey_.get());
    activatedCancelKey_ = lang::None;
  }
  // In the background the finish is put off until the next activation. That goes through the delay
  // again, so this test is repeated and the wait starts over if the application has left the
  // foreground meanwhile.
  if (!downloader.isApplicationActive()) {
    activatedCancelKey_ = lang::Some(downloader.activatedDispatcher().add([this] { startFinishDownload(); }));
    return;
  }
  downloadAne_->finishDownload();
  note->log("[AneAssetDownloading] download completed");
  progressManager_->complete(kTransferPart);
  startSaveVersionInfo();
}

void AneAssetDownloading::startSaveVersionInfo() {
  using registry::ValueTree;
  // The new version is written before the partial-download file is deleted, so a stop between the
  // two leaves a leftover file but a correct record.
  assetDownloader->writeInfoFile(ValueTree::object({{"version", ValueTree::text(version_)},
                                                    {"assetRecoveryInfo", ValueTree::array()},
                                                    {"totalSize", ValueTree::number(result_.assetVersionInfoResponse.total_size)}}));
  removePartialDownloadedInfo();
  progressManager_->complete(kRecordPart);
  dispose();
}

void AneAssetDownloading::removePartialDownloadedInfo() {
  const auto file = assetDownloader->getPartialDownloadedInfoFile();
  if (file.exists()) file.deleteFile();
}

// The error goes out before dispose, since leaving the section can drop the last owner of this
// object.
void AneAssetDownloading::failed(std::string_view line, AssetDownloaderErrorKind kind) {
  note->log(std::string(line));
  assetDownloader->sendError(std::move(kind));
  dispose();
}

void AneAssetDownloading::dispose() {
  // A second call during or after disposal does nothing. The listeners, the delayed entry and the
  // native downloader are released by the dispose task set up in the run step, not here.
  if (!gear.checkPhaseBeforeDispose()) return;
  assetDownloader->remove(*this);
}

}  // namespace vavuzav::context::assetDownloader

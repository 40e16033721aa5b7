/*
 * Owns the asset directories and runs the download work as child components. prepare resolves the
 * root directory and diffuses this object and its note, which the children absorb. The check, the
 * recovery and the download are each added as a child, and remove lets a child be taken out again.
 * Errors travel from sendError through the hook's dispatcher to the root. The two developer loops
 * each have a slot, and starting one stops the other.
 */
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"

#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/AssetDownloaderCommon.hpp"
#include "vavuzav/context/assetDownloader/AneAssetDownloading.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloadChecker.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderCommonInput.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderError.hpp"
#include "vavuzav/context/assetDownloader/AssetRecoveryPreparer.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context::assetDownloader {

AssetDownloader::AssetDownloader(std::shared_ptr<platform::file::FileSystem> fs, DebugLoops loops,
                                 Application application)
    : devConfig(gear), fs_(std::move(fs)), loops_(std::move(loops)), application_(std::move(application)) {
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) { prepare(tool); });
  gear.addRunHandler([] {});
  // A running loop absorbs this section: the slots let go of the loops when
  // the section leaves, or the two would keep each other alive.
  gear.disposeTask([this] {
    backgroundDownloadWorker_ = lang::None;
    backgroundUnzipWorker_ = lang::None;
  });
}

void AssetDownloader::prepare(jp::tenu::kabo::core::GearPreparationTool& tool) {
  // The file getters below resolve against rootDirFile_, so they depend on this step having run.
  rootDirFile_ = fileAt(getRootDir());
  note_ = std::make_shared<jp::tenu::util::Note>(std::vector<jp::tenu::util::NoteCategory>{NoteTag::AssetDownloader});
  tool.diffuse<AssetDownloader>(std::static_pointer_cast<AssetDownloader>(shared_from_this()));
  tool.diffuse<jp::tenu::util::Note>(note_);
}

// ---- Directories

std::string AssetDownloader::getRootDirWithDevConfig(const config::core::DevConfig& config) {
  // Trailing slashes are cut, but a lone "/" is kept: "/data/asset//" becomes "/data/asset", while
  // "/" stays as it is.
  std::string root = config.getDownloadedAssetDirectory().generic_string();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

std::string AssetDownloader::getDownloadedAssetDirWithDevConfig(const config::core::DevConfig& config) {
  return config.getDownloadedAssetFilesDirectory();
}

std::string AssetDownloader::getObsoletedRootDirWithDevConfig(const config::core::DevConfig& config,
                                                              const platform::file::FileSystem& fs) {
  return fs.cacheDirectory() + "/asset/" + config.getDownloadedAssetDataKey();
}

std::string AssetDownloader::getRootDir() const { return getRootDirWithDevConfig(*devConfig); }
std::string AssetDownloader::getDownloadedAssetDir() const { return getDownloadedAssetDirWithDevConfig(*devConfig); }
std::string AssetDownloader::getObsoletedRootDir() const { return getObsoletedRootDirWithDevConfig(*devConfig, *fs_); }
platform::file::File AssetDownloader::getTempDir() const { return rootDirFile_.resolvePath("temp"); }
platform::file::File AssetDownloader::getInfoFile() const { return rootDirFile_.resolvePath("info.json"); }
platform::file::File AssetDownloader::getPartialDownloadedInfoFile() const {
  return rootDirFile_.resolvePath("partial_downloaded.json");
}
platform::file::File AssetDownloader::getPartialDownloadedAndroidThreadInfoFile() const {
  return rootDirFile_.resolvePath("partial_downloaded_android_thread.json");
}

// ---- Children

void AssetDownloader::startCheckAssetDownload(CheckHandler handler) {
  // The handler moves into the checker, which calls it with the result and then takes itself out
  // through remove.
  gear.addChild(std::make_shared<AssetDownloadChecker>(std::move(handler)));
}

void AssetDownloader::prepareAssetRecovery(RecoveryHandler handler) {
  gear.addChild(std::make_shared<AssetRecoveryPreparer>(std::move(handler)));
}

std::shared_ptr<common::progress::IProgressManager> AssetDownloader::startDownloadAsset(
    const AssetDownloadCheckResult& result) {
  auto child = std::make_shared<AneAssetDownloading>(result);
  try {
    gear.addChild(child);
  } catch (...) {
    // addChild can throw before or after the child was attached. The parent check tells the two
    // apart, so a half-started download does not stay in the tree and a child that was not
    // attached is not removed. The caller still gets the exception.
    if (child->gearOutside().getImplement().parent() == &gear) gear.removeChild(*child);
    throw;
  }
  return child->progressManager();
}

void AssetDownloader::remove(jp::tenu::kabo::core::GearHolder& child) { gear.removeChild(child); }

void AssetDownloader::sendError(AssetDownloaderErrorKind kind) {
  const auto root = hook->dispatcher();
  // Without a dispatcher there is nobody to receive the error, so it is logged and dropped instead
  // of being kept for later.
  if (!root) {
    note_->warning("[AssetDownloader] the gateway does not run: error dropped: " + lang::show(kind));
    return;
  }
  input::RootSend::instant(*root, SectionCommand_::AssetDownloaderCommon{
                                      AssetDownloaderCommonInput::Error{AssetDownloaderError(std::move(kind))}});
}

// ---- Activation and the developer loops

void AssetDownloader::notifyActivated() { activatedDispatcher_.execute(); }

void AssetDownloader::startLoop(LoopSlot& slot, const LoopMaker& make) {
  // A filled slot makes a second start do nothing, so the loop already there goes on undisturbed.
  // The slot is not cleared when a loop leaves by another way; stopLoop has to empty it before a
  // new start works.
  if (slot.isSome()) return;
  // Developer tools: they fetch from the development content server and
  // write into the temporary directory.
  if (devConfig->operation.is<config::kind::OperationKind::Disabled>()) {
    note_->warning("[AssetDownloader] the debug loops run only in developer configurations");
    return;
  }
  if (!make) {
    note_->warning("[AssetDownloader] no debug loop of this kind is built");
    return;
  }
  auto loop = make();
  // Filled before the child is added, so that a stop requested while the loop is starting finds it
  // in the slot.
  slot = lang::Some(loop);
  gear.addChild(std::move(loop));
}

void AssetDownloader::stopLoop(LoopSlot& slot) {
  if (slot.isNone()) return;
  // This copy keeps the loop alive until the removal is done, as the slot gives up its own
  // reference first.
  const auto loop = slot.get();
  // Emptied before the removal, which runs the loop's dispose task: a stop call arriving in the
  // middle of it finds no loop and returns.
  slot = lang::None;
  // A loop that has already left (disposed with a failure) is not a child.
  if (loop->gearOutside().getImplement().parent() == &gear) gear.removeChild(*loop);
}

void AssetDownloader::startDebugBackgroundDownload() {
  // The other loop is stopped first, even when startLoop then refuses to start this one because of
  // the configuration or a missing maker.
  stopLoop(backgroundUnzipWorker_);
  startLoop(backgroundDownloadWorker_, loops_.download);
}

// Also called by the download worker itself after a failure, so the loop may be removed from
// inside its own handler.
void AssetDownloader::stopDebugBackgroundDownload() { stopLoop(backgroundDownloadWorker_); }

void AssetDownloader::startDebugBackgroundUnzip() {
  stopLoop(backgroundDownloadWorker_);
  startLoop(backgroundUnzipWorker_, loops_.unzip);
}

// The unzip worker calls this too, when its download fails or the archive cannot be extracted.
// With an empty slot it does nothing.
void AssetDownloader::stopDebugBackgroundUnzip() { stopLoop(backgroundUnzipWorker_); }

}  // namespace vavuzav::context::assetDownloader

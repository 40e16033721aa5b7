#pragma once
// One content update through the native downloader: the archive list built
// from the check result (the full archive, then the difference chain), the
// room on the storage, the transfer handed to the native downloader, its
// statuses followed, and the reached version recorded in the info file
// once the downloader reported completion and the application is active.
// An answer with no full archive and no step on from the installed version
// (as the check counts it) ends the update at once, complete, with nothing
// fetched and the info file untouched.
// A child of the asset downloader section, which it leaves when it ends.
//
// Nothing of a half-finished update stands as current: the info file is
// written only after "completed" and "finishDownload", so an interrupted
// run leaves the old version in place and the next check offers the same
// chain again. Server-sent values are checked before the native
// downloader is asked for anything: a looping chain or an archive size
// that is not positive is a ResponseError, an insecure location under a
// strict configuration a DownloadError, each naming what it refuses.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Option.hpp"
#include "vavuzav/assetDownload/AssetDownloadAne.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloadCheckResult.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderErrorKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace jp::tenu::util {
class Delay;
}

namespace vavuzav::context::assetDownloader {

class AssetDownloader;

class AneAssetDownloading final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AneAssetDownloading";
  static constexpr lang::Int kInitialVersionNotFound = 20100;
  static constexpr lang::Int kTransferPart = 0;
  static constexpr lang::Int kRecordPart = 1;

  explicit AneAssetDownloading(AssetDownloadCheckResult result);
  ~AneAssetDownloading() override;

  // Made in the run step, so it exists when the adding call returns.
  const std::shared_ptr<common::progress::ProgressManager>& progressManager() const noexcept {
    return progressManager_;
  }
  // The version the download leads to, once the list is built.
  const std::string& version() const noexcept { return version_; }
  // The list handed to the native downloader, once built.
  const std::vector<assetDownload::AssetDownloadAne::Archive>& archives() const noexcept { return archives_; }

  void startDownload();
  void startFinishDownload();
  void finishDownload();
  void startSaveVersionInfo();
  void removePartialDownloadedInfo();
  void dispose();
  std::string toString() const override { return "[AneAssetDownloading]"; }

 private:
  void run();
  template <class F>
  assetDownload::AssetDownloadAne::Listener held(F f);
  // What building the list found: archives to fetch, nothing to fetch (no
  // full archive and no step on from the installed version), or an answer
  // refused with an error sent.
  enum class List { Fetch, NothingToFetch, Refused };
  // The archives in download order and the version reached.
  List buildList();
  bool checkList();
  void failed(std::string_view line, AssetDownloaderErrorKind kind);

  jp::tenu::kabo::core::Absorb<AssetDownloader> assetDownloader{gear};
  jp::tenu::kabo::core::Absorb<jp::tenu::util::Note> note{gear};
  jp::tenu::kabo::core::Absorb<master::runtime::ILogicAssetContainer> logicAsset{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};

  AssetDownloadCheckResult result_;
  std::string version_;
  std::vector<assetDownload::AssetDownloadAne::Archive> archives_;
  std::shared_ptr<common::progress::ProgressManager> progressManager_;
  std::unique_ptr<assetDownload::AssetDownloadAne> downloadAne_;
  lang::Option<jp::tenu::kabo::core::handler::CancelKeyPtr> activatedCancelKey_;
  std::shared_ptr<jp::tenu::util::Delay> finishEntry_;
};

}  // namespace vavuzav::context::assetDownloader

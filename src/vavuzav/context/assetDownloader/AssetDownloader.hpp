#pragma once
// The asset downloader section: everything on disk about downloaded asset
// content, and the short-lived children that do the network work (the
// download check, the recovery preparer, the developer loops), each leaving
// the section when it is done. What must survive a restart is only in the
// info file, read afresh on every question.
//
// Directories ("/"-separated native paths of the section's file storage):
//   root             <storage>/asset/asset_download/<data key>
//   downloaded asset root + "/download"  (the file reader's, read kind 2)
//   temporary        root + "/temp"
//   info file        root + "/info.json" (JSON object, compact, UTF-8)
//   partial files    root + "/partial_downloaded.json",
//                    root + "/partial_downloaded_android_thread.json"
//   obsoleted root   <cache>/asset/<data key>  (an earlier layout)
// The info file is replaced through "<file>.tmp" and a rename, so a crash
// while writing leaves the old file whole.
//
// Children find the section and its logger in its registry (`AssetDownloader`,
// `jp.tenu.util.Note`), with what the top object places there.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Option.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileSystem.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/common/progress/IProgressManager.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloadCheckResultFwd.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/assetDownloader/AssetDebugLoop.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderErrorKind.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForOperationLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForSection.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context::assetDownloader {

class AssetDownloader final : public jp::tenu::kabo::core::GearHolderImpl,
                              public AssetDownloaderForOperationLogic,
                              public AssetDownloaderForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetDownloader";
  // 500 x 1,048,576 bytes kept free beyond the content's growth.
  static constexpr double kStorageReserve = 524288000;
  static constexpr lang::Int kUnknownVersion = 8026;

  // Makes the loop a debug start adds; none: that start adds nothing.
  using LoopMaker = std::function<std::shared_ptr<AssetDebugLoop>()>;
  struct DebugLoops {
    LoopMaker download;
    LoopMaker unzip;
  };

  // What the section asks of the application: whether it is in the
  // foreground (none: always) and its exit (none: nothing happens).
  struct Application {
    std::function<bool()> isActive;
    std::function<void()> exit;
  };

  explicit AssetDownloader(std::shared_ptr<platform::file::FileSystem> fs, DebugLoops loops = {},
                           Application application = {});

  // ---- Directories, from a configuration alone (the file reader's)
  static std::string getRootDirWithDevConfig(const config::core::DevConfig& config);
  static std::string getDownloadedAssetDirWithDevConfig(const config::core::DevConfig& config);
  // The earlier layout lived in the storage's cache directory.
  static std::string getObsoletedRootDirWithDevConfig(const config::core::DevConfig& config,
                                                      const platform::file::FileSystem& fs);
  std::string getRootDir() const override;
  std::string getDownloadedAssetDir() const override;
  std::string getObsoletedRootDir() const;
  const platform::file::File& rootDirFile() const noexcept { return rootDirFile_; }
  platform::file::File getTempDir() const;
  platform::file::File getInfoFile() const override;
  platform::file::File getPartialDownloadedInfoFile() const override;
  platform::file::File getPartialDownloadedAndroidThreadInfoFile() const;

  // ---- The info file, versions and completeness
  void writeInfoFile(const registry::ValueTree& info) override;
  lang::Option<registry::ValueTree> readInfoFile() override;
  lang::Option<::vavuzav::remote::asset::AssetVersion> getResourceVersion() override;
  // ClientError 8026 "未知版本。" for none (outside a full-package build).
  bool isDownloaded(const lang::Option<::vavuzav::remote::asset::AssetVersion>& version) override;
  bool isAssetComplete() override;
  // The installed version an info object names: none when its `version`
  // is missing, null or not a text.
  static lang::Option<::vavuzav::remote::asset::AssetVersion> versionOf(const registry::ValueTree& info);
  // None without a readable info file, or with a list that does not read.
  lang::Option<std::vector<AssetRecoveryInfo>> getAssetRecoveryInfo();
  // The list of an info object: a missing or null member is empty; none
  // when the member is not a list of recovery records.
  static lang::Option<std::vector<AssetRecoveryInfo>> recoveryListOf(const registry::ValueTree& info);

  // ---- Free space. True when the storage holds more than the growth of the
  // content (required less the installed totalSize) and the reserve;
  // otherwise sends NoEnoughStorage and answers false. A size that is not
  // a finite number of 0 or more is sent as a ResponseError naming it.
  bool checkStorageFreeSpace(double required);

  // ---- Children
  void startCheckAssetDownload(CheckHandler handler) override;
  void prepareAssetRecovery(RecoveryHandler handler) override;
  // The archive download's progress; its ClientError 20100 (no version to
  // start from) leaves this call with the child already gone.
  std::shared_ptr<common::progress::IProgressManager> startDownloadAsset(
      const AssetDownloadCheckResult& result) override;
  // How a child leaves the section.
  void remove(jp::tenu::kabo::core::GearHolder& child);

  // ---- Deleting
  void startDeleteObsoletedDownloadedAsset(DeleteEntrance entrance) override;
  void startDeleteDownloadedAsset(DeleteEntrance entrance) override;
  void deleteDownloadedAssetPartially(const std::vector<std::string>& paths) override;
  void deleteDownloadedAsset() override;

  // ---- Activation and the developer loops
  void notifyActivated() override;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<>& activatedDispatcher() noexcept {
    return activatedDispatcher_;
  }
  void startDebugBackgroundDownload() override;
  void stopDebugBackgroundDownload() override;
  void startDebugBackgroundUnzip() override;
  void stopDebugBackgroundUnzip() override;
  bool debugDownloadRunning() const noexcept { return backgroundDownloadWorker_.isSome(); }
  bool debugUnzipRunning() const noexcept { return backgroundUnzipWorker_.isSome(); }

  bool isApplicationActive() const { return !application_.isActive || application_.isActive(); }
  void exitApplication() const {
    if (application_.exit) application_.exit();
  }
  platform::file::File fileAt(const std::string& path) const { return platform::file::File(fs_, path); }

  // Sends the error through the gateway's root entrance (instant).
  void sendError(AssetDownloaderErrorKind kind);
  jp::tenu::util::Note& note() const { return *note_; }
  platform::file::FileSystem& fileSystem() const noexcept { return *fs_; }
  std::string toString() const override { return "[AssetDownloader]"; }

 private:
  using LoopSlot = lang::Option<std::shared_ptr<AssetDebugLoop>>;
  void prepare(jp::tenu::kabo::core::GearPreparationTool& tool);
  void startLoop(LoopSlot& slot, const LoopMaker& make);
  void stopLoop(LoopSlot& slot);

  // Bound to the gear in the constructor, so that this header can name the
  // settings by declaration; a file that reads them includes their header.
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig;
  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  jp::tenu::kabo::core::Absorb<asset::file::FileReader> fileReader{gear};
  std::shared_ptr<platform::file::FileSystem> fs_;
  DebugLoops loops_;
  Application application_;
  platform::file::File rootDirFile_;
  std::shared_ptr<jp::tenu::util::Note> note_;
  LoopSlot backgroundDownloadWorker_;
  LoopSlot backgroundUnzipWorker_;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> activatedDispatcher_;
};

}  // namespace vavuzav::context::assetDownloader

#pragma once
// The asset downloader as the game logic and its scenes see it: the
// download check, the recovery list, the version and completeness
// questions, the deletions of downloaded content and the activation
// notice.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/context/assetDownloader/AssetCheckResult.hpp"
#include "vavuzav/context/assetDownloader/AssetDeleteInput.hpp"
#include "vavuzav/context/assetDownloader/AssetRecoveryInfo.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/remote/asset/AssetVersion.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloaderForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetDownloaderForLogic";
  using CheckHandler = std::function<void(const AssetCheckResult&)>;
  using RecoveryHandler = std::function<void(const std::vector<AssetRecoveryInfo>&)>;
  using DeleteEntrance = input::HookEntrancePtr<AssetDeleteInput>;

  virtual ~AssetDownloaderForLogic() = default;

  virtual void startCheckAssetDownload(CheckHandler handler) = 0;
  virtual void prepareAssetRecovery(RecoveryHandler handler) = 0;
  virtual bool isDownloaded(const lang::Option<::vavuzav::remote::asset::AssetVersion>& version) = 0;
  virtual bool isAssetComplete() = 0;
  // Deletes the earlier layout's directory without blocking; Complete
  // arrives through the entrance once it is gone.
  virtual void startDeleteObsoletedDownloadedAsset(DeleteEntrance entrance) = 0;
  // Deletes the root and the earlier layout's directory without blocking;
  // Complete arrives through the entrance once both are gone (before the
  // call returns when neither exists).
  virtual void startDeleteDownloadedAsset(DeleteEntrance entrance) = 0;
  // Deletes the listed files below the downloaded-asset directory (paths
  // relative to it; one that could leave it is skipped).
  virtual void deleteDownloadedAssetPartially(const std::vector<std::string>& paths) = 0;
  // Deletes the root directory at once.
  virtual void deleteDownloadedAsset() = 0;
  // The application is active again: runs the activation handlers.
  virtual void notifyActivated() = 0;
};

}  // namespace vavuzav::context::assetDownloader

#pragma once
// The asset downloader as the loading flows see it: the info file to read
// and write (its recovery list is theirs to fill), the download check, the
// recovery list, the version and completeness questions and the
// directories.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/progress/IProgressManager.hpp"
#include "vavuzav/context/assetDownloader/AssetCheckResult.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloadCheckResultFwd.hpp"
#include "vavuzav/context/assetDownloader/AssetRecoveryInfo.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/asset/AssetVersion.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloaderForLoading {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetDownloaderForLoading";
  using CheckHandler = std::function<void(const AssetCheckResult&)>;
  using RecoveryHandler = std::function<void(const std::vector<AssetRecoveryInfo>&)>;

  virtual ~AssetDownloaderForLoading() = default;

  // Replaces the info file by the object's JSON text, whole or not at all.
  virtual void writeInfoFile(const registry::ValueTree& info) = 0;
  // The info file's object; none outside read kind 2, without a file, or
  // for a file that does not read as a JSON object.
  virtual lang::Option<registry::ValueTree> readInfoFile() = 0;
  // The check's first request is sent before the call returns.
  virtual void startCheckAssetDownload(CheckHandler handler) = 0;
  // Starts the archive download of a NeedToDownload result; its progress
  // manager is made before the call returns.
  virtual std::shared_ptr<common::progress::IProgressManager> startDownloadAsset(
      const AssetDownloadCheckResult& result) = 0;
  // The handler is called before the call returns.
  virtual void prepareAssetRecovery(RecoveryHandler handler) = 0;
  virtual bool isDownloaded(const lang::Option<::vavuzav::remote::asset::AssetVersion>& version) = 0;
  virtual bool isAssetComplete() = 0;
  virtual std::string getRootDir() const = 0;
  virtual std::string getDownloadedAssetDir() const = 0;
};

}  // namespace vavuzav::context::assetDownloader

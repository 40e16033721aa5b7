// The asset downloader's deletions of downloaded content.
#include <string>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "platform/file/ArchiveEntryPath.hpp"
#include "vavuzav/context/assetDownloader/AssetDelete.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"

namespace vavuzav::context::assetDownloader {

void AssetDownloader::startDeleteObsoletedDownloadedAsset(DeleteEntrance entrance) {
  AssetDelete::start({fileAt(getObsoletedRootDir())}, std::move(entrance));
}

void AssetDownloader::startDeleteDownloadedAsset(DeleteEntrance entrance) {
  AssetDelete::start({rootDirFile_, fileAt(getObsoletedRootDir())}, std::move(entrance));
  // The reader must not find files that are on their way out.
  fileReader->clearExistsCashe();
}

void AssetDownloader::deleteDownloadedAssetPartially(const std::vector<std::string>& paths) {
  const std::string directory = getDownloadedAssetDir();
  for (const std::string& path : paths) {
    // The paths come from the recovery flows: one that could reach beyond
    // the downloaded-asset directory is never deleted.
    const auto location = platform::file::archiveEntryPath(directory, path);
    if (!location) {
      note_->warning("[AssetDownloader] a path outside the downloaded assets is not deleted: " + lang::show(path));
      continue;
    }
    if (fs_->exists(*location)) fs_->deleteFile(*location);
  }
  fileReader->clearExistsCashe();
}

void AssetDownloader::deleteDownloadedAsset() {
  if (!rootDirFile_.exists()) return;
  rootDirFile_.deleteDirectory();
  fileReader->clearExistsCashe();
}

}  // namespace vavuzav::context::assetDownloader

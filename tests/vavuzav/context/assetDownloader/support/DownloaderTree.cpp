#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"

#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderCommonInput.hpp"

namespace vztest::downloader {

std::vector<ad::AssetDownloaderError> DownloaderTree::errors() const {
  std::vector<ad::AssetDownloaderError> out;
  for (const auto& c : hook->entrance->sent) {
    if (const auto* e = c.getIf<vavuzav::context::SectionCommand::AssetDownloaderCommon>()) {
      out.push_back(e->value.as<ad::AssetDownloaderCommonInput::Error>().value);
    }
  }
  return out;
}

}  // namespace vztest::downloader

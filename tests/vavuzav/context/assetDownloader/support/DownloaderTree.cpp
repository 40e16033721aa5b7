/*
 * Picks the downloader's errors out of everything the recording hook's entrance has kept, oldest
 * first.
 */
#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"

#include <cstddef>

#include "vavuzav/context/SectionCommand_/AssetDownloaderCommon.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderCommonInput.hpp"

namespace vztest::downloader {

std::vector<ad::AssetDownloaderError> DownloaderTree::errors() const {
  std::vector<ad::AssetDownloaderError> out;
  for (std::size_t i = 0; i < hook->entrance->count(); ++i) {
    // A null result means an input of another kind, which is skipped; the rest are read as Error.
    if (const auto* e = vavuzav::context::SectionCommand_::AssetDownloaderCommon::in(hook->entrance->at(i))) {
      out.push_back(e->value.as<ad::AssetDownloaderCommonInput::Error>().value);
    }
  }
  return out;
}

}  // namespace vztest::downloader

#pragma once
// A developer loop that repeats content work in the background as a child
// of the asset downloader: removing it from the section stops it (through
// its own dispose task). The download and unzip loops derive from it.
#include <string>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDebugLoop : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  ~AssetDebugLoop() override = default;
  std::string toString() const override { return "[AssetDebugLoop]"; }
};

}  // namespace vavuzav::context::assetDownloader

#pragma once
// The asset downloader as the server client's request queue sees it: the
// installed resource version it sends with every request in read kind 2.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/remote/asset/AssetVersion.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloaderForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetDownloaderForSection";
  virtual ~AssetDownloaderForSection() = default;
  virtual lang::Option<::vavuzav::remote::asset::AssetVersion> getResourceVersion() = 0;
};

}  // namespace vavuzav::context::assetDownloader

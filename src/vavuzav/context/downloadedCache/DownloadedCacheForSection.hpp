#pragma once
// The single-file download as its users see it: one file fetched from a
// URL into memory, its bytes handed to the callback once, or never when
// the download fails (the failure reaches the game logic as an input).
#include <functional>
#include <string>
#include <string_view>

#include "lang/Bytes.hpp"

namespace vavuzav::context::downloadedCache {

class DownloadedCacheForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.downloadedCache.DownloadedCacheForSection";
  using Callback = std::function<void(lang::Bytes bytes)>;

  virtual ~DownloadedCacheForSection() = default;
  // ClientError 5120 from the call itself for a URL that is not https
  // under a strict configuration.
  virtual void downloadFile(const std::string& url, Callback callback) = 0;
};

}  // namespace vavuzav::context::downloadedCache

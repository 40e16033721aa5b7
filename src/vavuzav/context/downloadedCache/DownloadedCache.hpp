#pragma once
// Fetches one file into memory for the view layer's downloaded images and
// hands the callback a copy of its bytes. Despite its name it keeps
// nothing: every call downloads anew (two calls, two downloads, two
// copies); keeping images is the view asset caches' business. A failure of
// the download (a status other than 200, no connection, the total
// time-out) is sent as RemoteCommon(Error) through the gateway's root
// entrance and the callback is never called.
//
// A body is held whole in memory, so one past kMaxBytes (32 MiB) is
// refused as an IoError naming the bound.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/downloadedCache/DownloadedCacheForSection.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"

namespace vavuzav::context::downloadedCache {

class DownloadedCache final : public jp::tenu::kabo::core::GearHolderImpl, public DownloadedCacheForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.downloadedCache.DownloadedCache";
  static constexpr std::size_t kMaxBytes = 32u * 1024u * 1024u;

  // The transfer's transport and clock outlive the section; its strictness
  // is taken from the configuration at each call.
  explicit DownloadedCache(remote::RemoteTransfer transfer);

  void downloadFile(const std::string& url, Callback callback) override;
  void downloadFile_downloadSuccessHandler(const Callback& callback, const lang::Bytes& bytes);
  void downloadErrorHandler(const remote::RemoteErrorPtr& error);
  jp::tenu::util::Note& note() noexcept { return note_; }
  std::string toString() const override { return "[DownloadedCache]"; }

 private:
  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  remote::RemoteTransfer transfer_;
  jp::tenu::util::Note note_;
};

}  // namespace vavuzav::context::downloadedCache

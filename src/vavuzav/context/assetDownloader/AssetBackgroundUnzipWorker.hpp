#pragma once
// The developer unzip loop: downloads one fixed archive of the development
// content server once, then unpacks it again and again into "temp/
// backgroundUnzip" of the downloader's root, one slice of entries per
// frame (a slice takes no new entry after 0.01 s on the runtime's
// millisecond timer, finishing the one in hand), with at most 10 file
// writes in flight (the others wait, oldest first, for the next slices),
// applying the archive's removal list ".removed.csv" when it is written.
//
// Entry names and removal paths are outside input: both go through
// platform::file::archiveEntryPath, so nothing is written or deleted
// outside the extraction directory; a refused name stops the loop. An
// archive past 512 MiB is refused as an IoError naming the bound.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Bytes.hpp"
#include "platform/file/File.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/AssetDebugLoop.hpp"
#include "vavuzav/context/assetDownloader/ExtractArchiveEntryInformation.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloader;

class AssetBackgroundUnzipWorker final : public AssetDebugLoop {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetBackgroundUnzipWorker";
  static constexpr std::string_view kArchivePath = "/develop/archive-ios-production_develop-full/vavuzav-1.0.4-22.zip";
  static constexpr std::string_view kRemovedList = ".removed.csv";
  static constexpr std::size_t kMaxArchiveBytes = std::size_t{512} << 20;
  static constexpr lang::Int kMaxWriting = 10;
  static constexpr double kSliceMs = 10;

  // `base`: the development content server's base address; `timerMs`: the
  // runtime's millisecond timer.
  AssetBackgroundUnzipWorker(remote::RemoteTransfer transfer, std::string base, std::function<double()> timerMs);

  void startDownload();
  void downloadSuccessHandler(const lang::Bytes& bytes);
  void downloadErrorHandler(const remote::RemoteErrorPtr& error);
  void startUnzip(std::shared_ptr<const lang::Bytes> bytes);
  void startExtractArchiveEntry(const std::shared_ptr<ExtractArchiveEntryInformation>& information);
  void writeArchiveEntryWrotedHandler(const std::shared_ptr<ExtractArchiveEntryInformation>& information,
                                      const std::shared_ptr<update::ZipEntry>& entry, const platform::file::File& file);
  void removeFiles(const platform::file::File& listFile);
  void dispose();
  bool isRunning() const noexcept { return isRunning_; }
  const platform::file::File& tmpDir() const noexcept { return tmpDir_; }
  std::string toString() const override { return "[AssetBackgroundUnzipWorker]"; }

 private:
  void run();
  void nextFrame(std::function<void(AssetBackgroundUnzipWorker&)> step);
  void stopLoop();

  jp::tenu::kabo::core::Absorb<jp::tenu::util::Note> note{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<AssetDownloader> assetDownloader{gear};
  remote::RemoteTransfer transfer_;
  std::string url_;
  std::function<double()> timerMs_;
  platform::file::File tmpDir_;
  bool isRunning_ = true;
};

}  // namespace vavuzav::context::assetDownloader

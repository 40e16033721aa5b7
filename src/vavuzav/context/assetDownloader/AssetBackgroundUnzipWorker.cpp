/*
 * Downloads one archive, keeps its bytes in memory and extracts them pass after pass. A pass is
 * one ExtractArchiveEntryInformation, which carries the reader, the entries still to take, the
 * queued writes and the counts from slice to slice. A slice starts queued writes, takes entries
 * until its time is up, then either books the next slice or, once the whole archive is accounted
 * for, starts a new pass on the same bytes. Write completions update the counts that the slices
 * read. dispose clears isRunning_, which a slice checks on entry; an unreadable archive or entry
 * ends the loop through the downloader.
 */
#include "vavuzav/context/assetDownloader/AssetBackgroundUnzipWorker.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "platform/file/ArchiveEntryPath.hpp"
#include "platform/http/HttpRequest.hpp"
#include "vavuzav/asset/file/FileUtil.hpp"
#include "vavuzav/asset/file/RawDeflate.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/context/remote/RemoteTransfers.hpp"
#include "vavuzav/format/csv/Reader.hpp"

namespace vavuzav::context::assetDownloader {

namespace {

using asset::file::FileUtil;

std::string count(std::size_t n) { return lang::intToText(static_cast<std::int64_t>(n)); }

}  // namespace

AssetBackgroundUnzipWorker::AssetBackgroundUnzipWorker(remote::RemoteTransfer transfer, std::string base,
                                                       std::function<double()> timerMs)
    : transfer_(transfer), url_(std::move(base) + std::string(kArchivePath)), timerMs_(std::move(timerMs)) {
  gear.addRunHandler([this] { run(); });
  gear.disposeTask([this] { dispose(); });
}

void AssetBackgroundUnzipWorker::run() {
  // Set before the download starts, since extraction and removal both resolve their names against
  // tmpDir_.
  tmpDir_ = assetDownloader->getTempDir().resolvePath("backgroundUnzip");
  tmpDir_.createDirectory();
  startDownload();
}

void AssetBackgroundUnzipWorker::startDownload() {
  note->log("[Background Unzip] begin download");
  platform::http::HttpRequest request;
  request.url = url_;
  request.method = "GET";
  remote::RemoteTransfer transfer = transfer_;
  transfer.strictRemote = devConfig->isStrictRemote();
  auto self = std::static_pointer_cast<AssetBackgroundUnzipWorker>(shared_from_this());
  remote::RemoteTransfers::startDownloadInMemory(
      transfer, std::move(request), [self](const lang::Bytes& bytes) { self->downloadSuccessHandler(bytes); },
      [self](const remote::RemoteErrorPtr& error) { self->downloadErrorHandler(error); }, [](double) {}, &*note,
      devConfig->connectionTotalTimeout, kMaxArchiveBytes);
}

void AssetBackgroundUnzipWorker::downloadSuccessHandler(const lang::Bytes& bytes) {
  note->log("[Background Unzip] end download");
  // The handler gets just a reference, so the bytes are copied once into a shared buffer; later
  // passes reuse that buffer instead of downloading again.
  startUnzip(std::make_shared<const lang::Bytes>(bytes));
}

void AssetBackgroundUnzipWorker::downloadErrorHandler(const remote::RemoteErrorPtr& error) {
  note->log("[Background Unzip] Failed to download: " + lang::show(*error));
  stopLoop();
}

// Slices run on later frames and hold the loop: a stop between slices is
// seen by the next one.
void AssetBackgroundUnzipWorker::nextFrame(std::function<void(AssetBackgroundUnzipWorker&)> step) {
  auto self = std::static_pointer_cast<AssetBackgroundUnzipWorker>(shared_from_this());
  jp::tenu::util::Delay::delay([self, step = std::move(step)] { step(*self); }, 0);
}

void AssetBackgroundUnzipWorker::stopLoop() {
  // After dispose the downloader's slot may already hold another unzip worker, which this call
  // would stop by mistake.
  if (isRunning_) assetDownloader->stopDebugBackgroundUnzip();
}

void AssetBackgroundUnzipWorker::startUnzip(std::shared_ptr<const lang::Bytes> bytes) {
  if (!isRunning_) {
    note->log("[Background Unzip] stopped");
    return;
  }
  note->log("[Background Unzip] begin unzip");
  // Each pass gets fresh state, so the counts and the write queue of the last pass cannot leak
  // into this one.
  auto info = std::make_shared<ExtractArchiveEntryInformation>();
  info->data = std::move(bytes);
  info->reader = std::make_unique<update::ZipFileReaderBytes>();
  try {
    // The reader opens the buffer that info holds, not a local one, because later slices still
    // read entries through it.
    info->reader->open(*info->data);
    const auto& entries = info->reader->getEntries();
    info->entries.assign(entries.begin(), entries.end());
  } catch (const std::exception& e) {
    note->log("[Background Unzip] unreadable archive: " + std::string(e.what()));
    stopLoop();
    return;
  }
  // Directories are part of this total, which is why a slice counts them as written although it
  // writes nothing for them.
  info->totalCount = static_cast<lang::Int>(info->entries.size());
  nextFrame([info](AssetBackgroundUnzipWorker& w) { w.startExtractArchiveEntry(info); });
}

void AssetBackgroundUnzipWorker::startExtractArchiveEntry(const std::shared_ptr<ExtractArchiveEntryInformation>& info) {
  if (!isRunning_) {
    note->log("[Background Unzip] stopped");
    return;
  }
  const double start = timerMs_();
  // Waiting writes go before new entries. With 10 in flight and 3 finished since the last slice,
  // writingCount is 7 and up to three queued writes start here.
  while (!info->pendingWriteProcs.empty() && info->writingCount < kMaxWriting) {
    auto proc = std::move(info->pendingWriteProcs.front());
    info->pendingWriteProcs.pop_front();
    // Raised before the write starts, because the completion handler lowers it again.
    ++info->writingCount;
    proc();
  }
  while (!info->entries.empty()) {
    const auto entry = info->entries.front();
    info->entries.pop_front();
    if (entry->isDirectory()) {
      info->incrementWroteCount();
    } else {
      lang::Bytes data;
      try {
        data = info->reader->rawdata(entry);
        // Stored entries are used as they are; entries with another method are inflated as raw
        // deflate, with the output of a single entry bounded by kMaxArchiveBytes.
        if (entry->compressionMethod() != update::ZipEntry::kStored) {
          data = asset::file::RawDeflate::inflate(data, kMaxArchiveBytes);
        }
      } catch (const std::exception& e) {
        note->log("[Background Unzip] unreadable entry: " + entry->fileName() + ", " + e.what());
        stopLoop();
        return;
      }
      // Also catches data that inflates without an error but to the wrong length, before anything
      // on disk is touched.
      if (data.size() != entry->uncompressedSize()) {
        note->log("[Background Unzip] size of entry not match: " + entry->fileName() + ", " +
                  count(entry->uncompressedSize()) + ", " + count(data.size()));
        stopLoop();
        return;
      }
      const auto place = platform::file::archiveEntryPath(tmpDir_.nativePath(), entry->fileName());
      if (!place) {
        note->log("[Background Unzip] entry name refused: " + entry->fileName());
        stopLoop();
        return;
      }
      const platform::file::File target(tmpDir_.fileSystem(), *place);
      // From the second pass on, the file of the pass before is usually still here. A directory
      // standing where the entry needs a file is removed as well.
      if (target.exists()) {
        if (target.isDirectory())
          target.deleteDirectory();
        else
          target.deleteFile();
      }
      // Directory entries are merely counted and create nothing, so each file has to make sure of
      // its own parent.
      target.parent().createDirectory();
      std::weak_ptr<AssetBackgroundUnzipWorker> weak =
          std::static_pointer_cast<AssetBackgroundUnzipWorker>(shared_from_this());
      // A waiting write is held by the pass it belongs to, so it holds the
      // pass weakly; the write in flight holds it until it completes.
      auto write = [weak, pass = std::weak_ptr<ExtractArchiveEntryInformation>(info), entry, target,
                    data = std::move(data)] {
        const auto held = pass.lock();
        if (!held) return;
        FileUtil::writeBinaryFileAsync(target, data, [weak, held, entry, target] {
          // A stopped loop's writes in flight still complete.
          if (const auto self = weak.lock()) self->writeArchiveEntryWrotedHandler(held, entry, target);
        });
      };
      // A free place is used at once; otherwise the write waits in the queue with its data already
      // inflated, so queued entries take up memory.
      if (info->writingCount < kMaxWriting) {
        ++info->writingCount;
        write();
      } else {
        info->pendingWriteProcs.push_back(std::move(write));
      }
    }
    // Checked after the entry, so a slice with entries left takes at least one, however slow. With
    // entries of 4 ms each, the slice goes on at 4 and 8 ms and ends after the third, at 12 ms.
    if (timerMs_() - start > kSliceMs) break;
  }
  // File writes are counted when they complete, so an emptied entry list alone does not end the
  // pass. With one directory and two files, the count is 1 after the directory and reaches 3 with
  // the second completed write. Until then further slices keep checking.
  if (info->wroteCount == info->totalCount) {
    note->log("[Background Unzip] end unzip: count=" + lang::intToText(info->wroteCount));
    // No deep recursion: startUnzip leaves the first slice of the new pass to nextFrame.
    startUnzip(info->data);
  } else {
    nextFrame([info](AssetBackgroundUnzipWorker& w) { w.startExtractArchiveEntry(info); });
  }
}

void AssetBackgroundUnzipWorker::writeArchiveEntryWrotedHandler(
    const std::shared_ptr<ExtractArchiveEntryInformation>& info, const std::shared_ptr<update::ZipEntry>& entry,
    const platform::file::File& file) {
  // The removals run before this entry is counted, so the pass cannot end, and the next one begin,
  // ahead of them. The list itself is then deleted.
  if (entry->fileName() == kRemovedList) {
    removeFiles(file);
    if (file.exists()) file.deleteFile();
  }
  info->incrementWroteCount();
  // Frees a place that the next slice can give to a waiting write.
  --info->writingCount;
}

void AssetBackgroundUnzipWorker::removeFiles(const platform::file::File& listFile) {
  const auto text = FileUtil::readFile(listFile);
  if (text.isNone()) return;
  const auto rows = format::csv::Reader::parse(text.get(), devConfig->csvConfig);
  // Row 0 is skipped as a heading, and the path is taken from the second column: a row
  // "1,img/a.png" deletes img/a.png below tmpDir_. Rows with fewer than two columns are passed
  // over.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].size() < 2) continue;
    const auto place = platform::file::archiveEntryPath(tmpDir_.nativePath(), rows[r][1]);
    // Unlike a refused entry name, a refused removal path does not stop the loop; the remaining
    // rows are still applied.
    if (!place) {
      note->log("[Background Unzip] removal path refused: " + rows[r][1]);
      continue;
    }
    const platform::file::File file(tmpDir_.fileSystem(), *place);
    if (file.exists() && !file.isDirectory()) file.deleteFile();
  }
}

void AssetBackgroundUnzipWorker::dispose() {
  if (!isRunning_) return;
  note->log("[Background Unzip] request stop");
  // Nothing is cancelled here: the next step to run sees the flag and returns without booking
  // another.
  isRunning_ = false;
}

}  // namespace vavuzav::context::assetDownloader

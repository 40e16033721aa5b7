#pragma once
// One pass of the developer unzip loop over one archive held in memory:
// the entries not yet taken (in archive order), the counts, the writes
// waiting for a free slot (first in, first out) and the archive's bytes,
// kept for the next pass.
#include <deque>
#include <functional>
#include <memory>

#include "lang/Bytes.hpp"
#include "lang/Int.hpp"
#include "update/ZipEntry.hpp"
#include "update/ZipFileReaderBytes.hpp"

namespace vavuzav::context::assetDownloader {

struct ExtractArchiveEntryInformation {
  std::shared_ptr<const lang::Bytes> data;
  // Reads `data`, which outlives it.
  std::unique_ptr<update::ZipFileReaderBytes> reader;
  std::deque<std::shared_ptr<update::ZipEntry>> entries;
  lang::Int totalCount = 0;
  // Directory entries when taken, file entries when their write completed.
  lang::Int wroteCount = 0;
  lang::Int writingCount = 0;
  std::deque<std::function<void()>> pendingWriteProcs;

  void incrementWroteCount() { ++wroteCount; }
};

}  // namespace vavuzav::context::assetDownloader

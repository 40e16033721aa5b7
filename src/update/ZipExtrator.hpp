#pragma once
// Unpacks a ZIP archive held in memory into a directory. Reading is
// synchronous and all under one guard: the archive is opened and listed,
// every entry's name is checked (platform::file::archiveEntryPath; a
// refused name, a symbolic link, or a name whose way below the directory
// passes through a link on disk fails as "illegal entry name: " + the
// name) and every file entry is inflated before anything on disk is
// touched; then what stands at each entry's place is deleted (a directory
// with its contents) and the entry's parent directory made. A failure
// there reports the failure's text, a line break and where it happened, and
// nothing is written. The archive's bytes are emptied either way. An empty
// directory is refused before the archive is read (its entries would land
// at the root of the file system).
//
// The files are then written asynchronously, at most ten at a time, the
// last-listed first; completion is reported once, after the last write (at
// once for an archive without files). A failed write drops the writes not
// yet started and reports the file layer's text; writes already running go
// on, each further failure reporting once more, and no completion follows.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Bytes.hpp"
#include "update/ExtratInfo.hpp"
#include "update/UpdaterServices.hpp"

namespace update {

class ZipExtrator {
 public:
  static constexpr int MAX_WRITE_ASYNC_COUNT = 10;
  static constexpr std::string_view ILLEGAL_ENTRY_NAME = "illegal entry name: ";
  static constexpr std::string_view TEST_ARCHIVE = "vavuzav-0.0.6-1-eab15b89.zip";

  using CompleteCallback = std::function<void(const std::string& url)>;
  using ErrorCallback = std::function<void(const std::string& url, const std::string& message)>;

  ZipExtrator(UpdaterServices services, std::string url, CompleteCallback onComplete, ErrorCallback onError);
  ~ZipExtrator();
  ZipExtrator(const ZipExtrator&) = delete;
  ZipExtrator& operator=(const ZipExtrator&) = delete;

  // `bytes` is the caller's buffer; it is empty when the call returns.
  void startExtra(const std::string& localPath, lang::Bytes& bytes);
  // The developer check: the test archive of the application directory
  // unpacked into "dummy/" of the application storage directory.
  void testExtraZip();

  int curInExtrating() const noexcept { return curInExtrating_; }
  int isExtrated() const noexcept { return isExtrated_; }
  int needExtratCount() const noexcept { return needExtratCount_; }
  std::size_t pendingWrites() const noexcept { return extratArray_.size(); }
  // No write of this extractor is running any more.
  bool settled() const noexcept { return running_.empty(); }

 private:
  void triggerExtract();
  bool passesThroughLink(const std::string& target, std::size_t below) const;
  void onWriteComplete(ExtratInfo* info);
  void onWriteError(ExtratInfo* info, const std::string& message);
  void retire(ExtratInfo* info);

  UpdaterServices services_;
  std::string url_;
  CompleteCallback onComplete_;
  ErrorCallback onError_;
  std::vector<std::shared_ptr<ExtratInfo>> extratArray_;
  std::vector<std::shared_ptr<ExtratInfo>> running_;
  std::vector<std::shared_ptr<ExtratInfo>> retired_;
  int curInExtrating_ = 0;
  int isExtrated_ = 0;
  int needExtratCount_ = 0;
};

}  // namespace update

#pragma once
// File storage held in memory: the tests' and tools' stand-in for the
// device. Modification times come from the injected clock (0 without one).
// Failures can be injected per path to exercise error paths.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/file/FileSystem.hpp"

namespace platform::file {

class MemoryFileSystem final : public FileSystem {
 public:
  explicit MemoryFileSystem(std::shared_ptr<EventQueue> events = nullptr, const lang::Clock* clock = nullptr,
                            std::string applicationDirectory = "/app", std::string storageDirectory = "/storage",
                            std::string cacheDirectory = "/cache");

  bool exists(const std::string& path) const override;
  bool isDirectory(const std::string& path) const override;
  std::int64_t size(const std::string& path) const override;
  double modificationTime(const std::string& path) const override;
  void deleteFile(const std::string& path) override;
  void rename(const std::string& from, const std::string& to) override;
  void deleteDirectory(const std::string& path) override;
  // Deletes when the queue is pumped, unless deletions are held (below).
  void deleteDirectoryAsync(const std::string& path, std::function<void()> complete,
                            std::function<void(const FileIoError&)> ioError) override;
  void createDirectory(const std::string& path) override;
  std::vector<std::string> list(const std::string& directory) const override;
  std::int64_t freeSpace(const std::string& path) const override;
  void setExcludedFromBackup(const std::string& path, bool excluded) override;
  bool isExcludedFromBackup(const std::string& path) const override;
  std::unique_ptr<FileHandle> open(const std::string& path, FileMode mode) override;

  // Test helpers: put or read a whole file directly.
  void putFile(const std::string& path, std::vector<std::uint8_t> bytes);
  void putFile(const std::string& path, std::string_view text);
  std::vector<std::uint8_t> contents(const std::string& path) const;
  // Opens of this path fail with an input/output error while set.
  void setOpenFailure(const std::string& path, bool failing);
  void setFreeSpace(std::int64_t bytes) { freeSpace_ = bytes; }
  // The next asynchronous deletion of this directory fails with an
  // input/output error (once) and deletes nothing.
  void failNextDirectoryDeletion(const std::string& path);
  // While held, asynchronous deletions wait until finished one by one, in
  // any order the test chooses.
  void holdDirectoryDeletions(bool held) { holdDeletions_ = held; }
  // Posts the end of the held deletion of this directory; false when none
  // is held for it.
  bool finishDirectoryDeletion(const std::string& path);

  struct Node {
    std::shared_ptr<std::vector<std::uint8_t>> data;
    double modified = 0;
  };

 private:
  double now() const { return clock_ ? clock_->nowMs() : 0.0; }
  void addDirectories(const std::string& normalized);
  const Node& fileNode(const std::string& path) const;

  const lang::Clock* clock_;
  std::map<std::string, std::shared_ptr<Node>> files_;
  std::set<std::string> dirs_;
  std::set<std::string> excluded_;
  std::set<std::string> failing_;
  std::set<std::string> failingDeletions_;
  struct HeldDeletion {
    std::string path;
    std::function<void()> complete;
    std::function<void(const FileIoError&)> ioError;
  };
  bool holdDeletions_ = false;
  std::vector<HeldDeletion> heldDeletions_;
  std::int64_t freeSpace_ = std::int64_t{1} << 34;
};

}  // namespace platform::file

#pragma once
// A file storage over another whose disk "fills up": after a number of
// opens for writing, every further one fails with an input/output error.
// The count may be shared between storages on several threads.
#include <atomic>
#include <memory>

#include "platform/file/FileSystem.hpp"

namespace vztest::zip {

class FailingFileSystem final : public platform::file::FileSystem {
 public:
  FailingFileSystem(std::shared_ptr<platform::file::FileSystem> inner, std::shared_ptr<std::atomic<int>> writesLeft);

  bool exists(const std::string& path) const override { return inner_->exists(path); }
  bool isDirectory(const std::string& path) const override { return inner_->isDirectory(path); }
  std::int64_t size(const std::string& path) const override { return inner_->size(path); }
  double modificationTime(const std::string& path) const override { return inner_->modificationTime(path); }
  void deleteFile(const std::string& path) override { inner_->deleteFile(path); }
  void rename(const std::string& from, const std::string& to) override { inner_->rename(from, to); }
  void deleteDirectory(const std::string& path) override { inner_->deleteDirectory(path); }
  void createDirectory(const std::string& path) override { inner_->createDirectory(path); }
  std::vector<std::string> list(const std::string& directory) const override { return inner_->list(directory); }
  std::int64_t freeSpace(const std::string& path) const override { return inner_->freeSpace(path); }
  void setExcludedFromBackup(const std::string& path, bool excluded) override {
    inner_->setExcludedFromBackup(path, excluded);
  }
  bool isExcludedFromBackup(const std::string& path) const override { return inner_->isExcludedFromBackup(path); }
  std::unique_ptr<platform::file::FileHandle> open(const std::string& path, platform::file::FileMode mode) override;

 private:
  std::shared_ptr<platform::file::FileSystem> inner_;
  std::shared_ptr<std::atomic<int>> writesLeft_;
};

}  // namespace vztest::zip

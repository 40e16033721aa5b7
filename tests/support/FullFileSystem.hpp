/*
 * Wraps an in-memory file system and meters the bytes written through its handles. open pairs an
 * inner handle with the shared budget, and that handle's write is the one place where the budget
 * is spent and the failure raised; the other operations pass straight through, apart from
 * freeSpace, which reports the budget.
 */
#pragma once
// A file storage that runs full: an in-memory one whose writes fail, as a
// full disk's do, once `budget` bytes have been written in all (a write
// that passes the budget writes the bytes that fit, then fails). Every
// other operation is the memory storage's.
//
//   auto fs = std::make_shared<vztest::FullFileSystem>(100);   // 100 bytes left
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file/FileIoError.hpp"
#include "platform/file/MemoryFileSystem.hpp"

namespace vztest {

class FullFileSystem final : public platform::file::FileSystem {
 public:
  explicit FullFileSystem(std::int64_t budget)
      : FileSystem(nullptr, "/app", "/storage", "/cache"), budget_(std::make_shared<std::int64_t>(budget)) {}

  // Writes made straight through this reference bypass the budget, which suits preparing files
  // before a test fills the storage.
  platform::file::MemoryFileSystem& memory() noexcept { return memory_; }
  // Handles already open see the new budget at once, as they share the same counter.
  void setBudget(std::int64_t bytes) noexcept { *budget_ = bytes; }

  bool exists(const std::string& p) const override { return memory_.exists(p); }
  bool isDirectory(const std::string& p) const override { return memory_.isDirectory(p); }
  std::int64_t size(const std::string& p) const override { return memory_.size(p); }
  double modificationTime(const std::string& p) const override { return memory_.modificationTime(p); }
  void deleteFile(const std::string& p) override { memory_.deleteFile(p); }
  void rename(const std::string& from, const std::string& to) override { memory_.rename(from, to); }
  void deleteDirectory(const std::string& p) override { memory_.deleteDirectory(p); }
  void createDirectory(const std::string& p) override { memory_.createDirectory(p); }
  std::vector<std::string> list(const std::string& d) const override { return memory_.list(d); }
  // A budget set below zero reads as no space.
  std::int64_t freeSpace(const std::string&) const override { return std::max<std::int64_t>(*budget_, 0); }
  void setExcludedFromBackup(const std::string& p, bool e) override { memory_.setExcludedFromBackup(p, e); }
  bool isExcludedFromBackup(const std::string& p) const override { return memory_.isExcludedFromBackup(p); }
  std::unique_ptr<platform::file::FileHandle> open(const std::string& p, platform::file::FileMode mode) override {
    return std::make_unique<Handle>(memory_.open(p, mode), budget_, p);
  }

 private:
  class Handle final : public platform::file::FileHandle {
   public:
    Handle(std::unique_ptr<platform::file::FileHandle> inner, std::shared_ptr<std::int64_t> budget, std::string path)
        : inner_(std::move(inner)), budget_(std::move(budget)), path_(std::move(path)) {}
    std::int64_t size() const override { return inner_->size(); }
    std::size_t read(std::int64_t offset, std::uint8_t* out, std::size_t n) override {
      return inner_->read(offset, out, n);
    }
    // With a budget of 100, a first write of 60 leaves 40; a second of 60 stores its first 40
    // bytes, brings the budget to 0 and throws. Overwriting spends as much as appending, and
    // deleting a file gives nothing back.
    void write(std::int64_t offset, const std::uint8_t* data, std::size_t n) override {
      // The clamp treats a negative budget as 0 and keeps the result within n.
      const auto fits = static_cast<std::size_t>(std::clamp<std::int64_t>(*budget_, 0, static_cast<std::int64_t>(n)));
      if (fits > 0) inner_->write(offset, data, fits);
      *budget_ -= static_cast<std::int64_t>(fits);
      // Thrown after the partial write, so the bytes that fit stay in the file. A write of 0 bytes
      // does not throw here, even when the budget is spent.
      if (fits < n)
        throw platform::file::FileIoError(platform::file::FileIoError::kIo,
                                          "write of " + path_ + ": No space left on device");
    }
    void sync() override { inner_->sync(); }
    void close() override { inner_->close(); }

   private:
    std::unique_ptr<platform::file::FileHandle> inner_;
    std::shared_ptr<std::int64_t> budget_;
    std::string path_;
  };

  platform::file::MemoryFileSystem memory_;
  std::shared_ptr<std::int64_t> budget_;
};

}  // namespace vztest

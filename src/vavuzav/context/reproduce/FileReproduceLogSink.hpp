#pragma once
// A stored record/replay log written to a file as it grows: each append is
// one write at the end of the file, so a log is never rewritten and a crash
// leaves at worst its last entry cut short (which reading reports).
// Failures are platform::file::FileIoError.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file/FileSystem.hpp"
#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"

namespace vavuzav::context::reproduce {

class FileReproduceLogSink final : public ReproduceLogSink {
 public:
  FileReproduceLogSink(std::shared_ptr<platform::file::FileSystem> fs, std::string path);
  ~FileReproduceLogSink() override;
  FileReproduceLogSink(const FileReproduceLogSink&) = delete;
  FileReproduceLogSink& operator=(const FileReproduceLogSink&) = delete;

  // Creates (or empties) the file and keeps it open.
  void restart() override;
  // Restarts first when the file is not open yet.
  void append(std::string_view bytes) override;
  void close();

  const std::string& path() const noexcept { return path_; }

 private:
  std::shared_ptr<platform::file::FileSystem> fs_;
  std::string path_;
  std::unique_ptr<platform::file::FileHandle> handle_;
  std::int64_t end_ = 0;
};

}  // namespace vavuzav::context::reproduce

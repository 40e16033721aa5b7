#include "vavuzav/context/reproduce/FileReproduceLogSink.hpp"

#include <utility>

namespace vavuzav::context::reproduce {

FileReproduceLogSink::FileReproduceLogSink(std::shared_ptr<platform::file::FileSystem> fs, std::string path)
    : fs_(std::move(fs)), path_(std::move(path)) {}

FileReproduceLogSink::~FileReproduceLogSink() {
  try {
    close();
  } catch (...) {
    // A failing close in a destructor has nobody to report to; the entries
    // written so far are in the file.
  }
}

void FileReproduceLogSink::restart() {
  close();
  handle_ = fs_->open(path_, platform::file::FileMode::Write);
  end_ = 0;
}

void FileReproduceLogSink::append(std::string_view bytes) {
  if (!handle_) restart();
  handle_->write(end_, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  end_ += static_cast<std::int64_t>(bytes.size());
}

void FileReproduceLogSink::close() {
  if (!handle_) return;
  auto h = std::move(handle_);
  h->close();
}

}  // namespace vavuzav::context::reproduce

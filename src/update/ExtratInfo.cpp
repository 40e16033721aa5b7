/*
 * Writes one byte buffer to one file through an asynchronous stream and turns the stream's close
 * or I/O error event into a callback. Either ending goes through finished, which drops both
 * listeners before the callback runs. The bytes and the file are used up by the write, so an
 * object serves for one startExtrat.
 */
#include "update/ExtratInfo.hpp"

#include <utility>

#include "platform/file/FileIoError.hpp"

namespace update {

using platform::file::FileIoError;
using platform::file::FileStreamEvent;

ExtratInfo::ExtratInfo(lang::Bytes bytes, platform::file::File file)
    : bytes_(std::move(bytes)), file_(std::move(file)) {}

ExtratInfo::~ExtratInfo() { stopListening(); }

void ExtratInfo::stopListening() {
  if (!stream_) return;
  if (closeListener_) stream_->removeEventListener(closeListener_);
  if (errorListener_) stream_->removeEventListener(errorListener_);
  closeListener_ = errorListener_ = 0;
}

void ExtratInfo::finished() {
  stopListening();
  // A finished write may be let go later from the storage's own queue: it
  // keeps no hold on the storage then.
  file_ = platform::file::File();
}

void ExtratInfo::startExtrat(CompleteCallback onComplete, ErrorCallback onError) {
  onComplete_ = std::move(onComplete);
  onError_ = std::move(onError);
  stream_ = std::make_unique<platform::file::FileStream>();
  // Both listeners are in place before the stream is opened, so no event can precede them.
  closeListener_ = stream_->addEventListener(FileStreamEvent::Close, [this] {
    finished();
    onComplete_();
  });
  errorListener_ = stream_->addIoErrorListener([this](const FileIoError& e) {
    finished();
    onError_(e.text());
  });
  try {
    stream_->openAsync(file_, platform::file::FileMode::Write);
    stream_->writeBytes(std::move(bytes_));
    stream_->close();
  } catch (const FileIoError& e) {
    // Dropping the listeners first keeps an event from reporting the same failure again.
    finished();
    lang::Bytes().swap(bytes_);
    onError_(e.text());
    return;
  }
  lang::Bytes().swap(bytes_);
}

}  // namespace update

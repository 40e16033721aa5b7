/*
 * Puts a platform file stream behind a program-wide slot count and an ordered wait. An open
 * installs a fresh wait and takes a slot once it is issued; completing that wait runs the
 * operations queued on it, and later ones pass through the same wait. Closing is itself a queued
 * operation, which disposes the wait and returns the slot. Deferred work refers to the shared
 * state weakly, so it does not keep a destroyed stream alive.
 */
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"

#include <functional>
#include <string>
#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "vavuzav/asset/WaitImpl.hpp"

namespace vavuzav::asset::file {

namespace {
lang::Int openCount = 0;
}

struct FileStreamWithCounter::Impl : std::enable_shared_from_this<FileStreamWithCounter::Impl> {
  platform::file::FileStream base;
  std::shared_ptr<WaitInOrderImpl> openWait = std::make_shared<WaitInOrderImpl>();
  std::shared_ptr<jp::tenu::util::Delay> retry;
  // Whether this stream holds a slot now. It makes release repeatable: a performed close followed
  // by the destructor lowers the count from 1 to 0 once, not to -1.
  bool counted = false;

  void take() {
    ++openCount;
    counted = true;
  }
  void release() {
    if (counted) --openCount;
    counted = false;
  }
  void cancelRetry() {
    if (retry) retry->stop();
    retry.reset();
  }
  void replaceWait() {
    openWait->dispose();
    openWait = std::make_shared<WaitInOrderImpl>();
  }

  void openAsyncNow(const platform::file::File& file, platform::file::FileMode mode) {
    retry.reset();
    // Synchronous opens skip this test, so the count can pass 100 and equality would not be
    // enough. At 99 the open goes ahead and brings the count to 100; at 100 it is put off and the
    // queued operations stay waiting.
    if (openCount >= limitNumberOfOpenFilesAtTheSameTime) {
      std::weak_ptr<Impl> weak = weak_from_this();
      retry = jp::tenu::util::Delay::delay(
          [weak, file, mode] {
            if (auto self = weak.lock()) self->openAsyncNow(file, mode);
          },
          0);
      return;
    }
    take();
    base.openAsync(file, mode);
    // Completing the wait performs the queued writes and close, in order.
    auto wait = openWait;
    // The local copy keeps the wait alive while it runs, even if the member is replaced meanwhile.
    wait->executeComplete();
  }

  void defer(std::function<void()> op) {
    auto wait = openWait;
    wait->addCompleteHandler(std::move(op));
  }

  void closeNow() {
    openWait->dispose();
    base.close();
    release();
  }
};

lang::Int FileStreamWithCounter::numberOfOpenFilesAtTheSameTime() noexcept { return openCount; }

FileStreamWithCounter::FileStreamWithCounter() : impl_(std::make_shared<Impl>()) {
  // A new stream starts with a disposed wait, so a write made before an open is refused instead of
  // queued.
  impl_->openWait->dispose();
  std::weak_ptr<Impl> weak = impl_;
  impl_->base.addIoErrorListener([weak](const platform::file::FileIoError&) {
    // An asynchronous open that failed leaves no open file behind.
    if (auto self = weak.lock()) {
      // An error on a stream that is still open leaves its slot held until the close.
      if (!self->base.isOpenForIo()) self->release();
    }
  });
}

FileStreamWithCounter::~FileStreamWithCounter() {
  impl_->cancelRetry();
  impl_->openWait->dispose();
  impl_->release();
}

void FileStreamWithCounter::open(const platform::file::File& file, platform::file::FileMode mode) {
  auto& s = *impl_;
  s.cancelRetry();
  s.release();  // a stream reopened without a close gives its old slot back
  s.replaceWait();
  s.take();
  try {
    s.base.open(file, mode);
  } catch (...) {
    s.release();
    s.openWait->dispose();
    throw;
  }
  auto wait = s.openWait;
  wait->executeComplete();
}

void FileStreamWithCounter::openAsync(const platform::file::File& file, platform::file::FileMode mode) {
  auto& s = *impl_;
  // A pending retry has to go first, or it would later open the earlier file on this stream.
  s.cancelRetry();
  s.release();
  s.replaceWait();
  s.openAsyncNow(file, mode);
}

void FileStreamWithCounter::close() {
  std::weak_ptr<Impl> weak = impl_;
  impl_->defer([weak] {
    if (auto self = weak.lock()) self->closeNow();
  });
}

platform::file::FileStream& FileStreamWithCounter::stream() noexcept { return impl_->base; }

// Arguments are captured by value, because the operation may run after the caller has returned. A
// captured view would still point at the caller's memory, so the text writes copy into owned
// strings first.
#define VZ_DEFER_WRITE(call)                          \
  std::weak_ptr<Impl> weak = impl_;                   \
  impl_->defer([=] {                                  \
    if (auto self = weak.lock()) self->base.call;     \
  })

void FileStreamWithCounter::writeBoolean(bool v) { VZ_DEFER_WRITE(writeBoolean(v)); }
void FileStreamWithCounter::writeByte(std::int32_t v) { VZ_DEFER_WRITE(writeByte(v)); }
void FileStreamWithCounter::writeShort(std::int32_t v) { VZ_DEFER_WRITE(writeShort(v)); }
void FileStreamWithCounter::writeInt(std::int32_t v) { VZ_DEFER_WRITE(writeInt(v)); }
void FileStreamWithCounter::writeUnsignedInt(std::uint32_t v) { VZ_DEFER_WRITE(writeUnsignedInt(v)); }
void FileStreamWithCounter::writeFloat(double v) { VZ_DEFER_WRITE(writeFloat(v)); }
void FileStreamWithCounter::writeDouble(double v) { VZ_DEFER_WRITE(writeDouble(v)); }
void FileStreamWithCounter::writeUTF(std::string_view text) {
  std::string t(text);
  VZ_DEFER_WRITE(writeUTF(t));
}
void FileStreamWithCounter::writeUTFBytes(std::string_view text) {
  std::string t(text);
  VZ_DEFER_WRITE(writeUTFBytes(t));
}
void FileStreamWithCounter::writeMultiByte(std::string_view text, std::string_view charSet) {
  std::string t(text), c(charSet);
  VZ_DEFER_WRITE(writeMultiByte(t, c));
}
void FileStreamWithCounter::writeBytes(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                       std::size_t length) {
  std::vector<std::uint8_t> b = bytes;
  VZ_DEFER_WRITE(writeBytes(b, offset, length));
}

#undef VZ_DEFER_WRITE

}  // namespace vavuzav::asset::file

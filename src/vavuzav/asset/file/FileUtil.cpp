/*
 * Reads and writes whole files through counted streams, and packs files into ZIP archives in
 * memory. Storage calls first turn a relative path into a checked file and then work on that.
 * Writers test for an existing target and readers for a missing file before a stream is opened.
 * The asynchronous write keeps its stream alive through the listeners attached to it, because the
 * function returns before the work is done.
 */
#include "vavuzav/asset/file/FileUtil.hpp"

#include <minizip/zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

#include "platform/file/FileIoError.hpp"
#include "platform/file/FileStream.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"
#include "vavuzav/asset/file/MemoryZipIo.hpp"
#include "vavuzav/asset/file/ReadBinaryFileHandler.hpp"
#include "vavuzav/context/activity/ActivityUtil.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::file {

using platform::file::File;
using platform::file::FileMode;
using platform::file::FileStreamEvent;

namespace {

void refuseExisting(const File& file) {
  if (file.exists()) throw error::ClientError(8110, file.nativePath() + " file already exists.");
}

// The file a storage call names: a relative path that stays inside the
// directory. An absolute path, a drive, a ".." segment or a NUL byte would
// reach files the caller never meant, so they are refused before anything
// is opened (ClientError 8111).
File storageFile(const File& directory, std::string_view relativePath) {
  auto refuse = [&] {
    throw error::ClientError(8111, "存储路径不能离开其目录: " + std::string(relativePath));
  };
  if (relativePath.empty() || relativePath.front() == '/' || relativePath.front() == '\\' ||
      relativePath.find('\0') != std::string_view::npos) {
    refuse();
  }
  // Both slashes split segments, whatever the platform. "a/../b" yields "a" and then "..", and is
  // refused, while "a..b" is a single segment and passes. For "a/" the start reaches 2, equal to
  // the size, so one empty segment is tested and the next start, 3, ends the loop.
  std::size_t start = 0;
  while (start <= relativePath.size()) {
    std::size_t end = relativePath.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = relativePath.size();
    const std::string_view seg = relativePath.substr(start, end - start);
    // The colon test looks at the first segment, where a drive or scheme would stand, as in "C:x"
    // or "file:/x".
    if (seg == ".." || (start == 0 && seg.find(':') != std::string_view::npos)) refuse();
    start = end + 1;
  }
  return directory.resolvePath(relativePath);
}

// The largest 32-bit value, 4294967295. The test against it is inclusive, so the biggest file
// accepted has 4294967294 bytes.
constexpr std::int64_t kMaxZipEntryBytes = 0xFFFFFFFFll;

Bytes readAllSync(const File& file) {
  FileStreamWithCounter s;
  s.open(file, FileMode::Read);
  Bytes b = s.stream().readBytes(s.stream().bytesAvailable());
  s.close();
  return b;
}

}  // namespace

bool FileUtil::matchExtension(std::string_view path, std::string_view extension) {
  // The extra 1 is the dot. This test also keeps the subtraction below from wrapping around:
  // "a.png" with "png" has 5 >= 4 and a tail starting at 1, while "png" alone has 3 < 4 and fails.
  if (path.size() < extension.size() + 1) return false;
  std::string_view tail = path.substr(path.size() - extension.size() - 1);
  return tail.front() == '.' && tail.substr(1) == extension;
}

std::string FileUtil::removeExtension(std::string_view path, std::string_view extension) {
  if (!matchExtension(path, extension)) throw error::ClientError(8101, "扩展名不同。");
  // Drops the extension and its dot: "icon.png" keeps 8 - 3 - 1 = 4 characters, "icon". A path of
  // just ".png" gives an empty string.
  return std::string(path.substr(0, path.size() - extension.size() - 1));
}

void FileUtil::writeFile(const File& file, std::string_view text) {
  refuseExisting(file);
  FileStreamWithCounter s;
  s.open(file, FileMode::Write);
  s.writeUTFBytes(text);
  s.close();
}

void FileUtil::writeStorageFile(const File& directory, std::string_view relativePath, std::string_view text) {
  writeFile(storageFile(directory, relativePath), text);
}

lang::Option<std::string> FileUtil::readFile(const File& file) {
  if (!file.exists()) return lang::None;
  Bytes b = readAllSync(file);
  // The bytes are taken as they are, with no decoding or check of the text.
  return lang::Some(std::string(b.begin(), b.end()));
}

lang::Option<std::string> FileUtil::readStorageFile(const File& directory, std::string_view relativePath) {
  return readFile(storageFile(directory, relativePath));
}

void FileUtil::deleteFile(const File& directory, std::string_view relativePath) {
  File f = storageFile(directory, relativePath);
  // A missing file is no error here, but a refused path still raises.
  if (f.exists()) f.deleteFile();
}

lang::Option<Bytes> FileUtil::readFileAsByteArray(const File& file) {
  if (!file.exists()) return lang::None;
  return lang::Some(readAllSync(file));
}

void FileUtil::writeBinaryFile(const File& file, const Bytes& bytes) {
  refuseExisting(file);
  FileStreamWithCounter s;
  s.open(file, FileMode::Write);
  s.writeBytes(bytes);
  s.close();
}

void FileUtil::writeBinaryFileAsync(const File& file, const Bytes& bytes, std::function<void()> callback) {
  refuseExisting(file);
  auto stream = std::make_shared<FileStreamWithCounter>();
  // The stream keeps itself alive through its listeners until it is closed
  // or has failed.
  auto holder = std::make_shared<std::shared_ptr<FileStreamWithCounter>>(stream);
  // The stream owns this listener, the listener owns the holder, and the holder owns the stream.
  // Moving the pointer out breaks that cycle, and the local keeps the stream alive until the
  // listener ends. Both listeners share one holder, so whichever runs first releases it.
  stream->stream().addEventListener(FileStreamEvent::Close, [holder, callback] {
    auto keep = std::move(*holder);
    context::activity::ActivityUtil::runInActive(callback);
  });
  stream->stream().addIoErrorListener([holder](const platform::file::FileIoError& e) {
    auto keep = std::move(*holder);
    throw error::ClientError(8110, "I/O error: " + e.text());
  });
  // With no slot free, the write and the close queue behind the postponed open. The write copies
  // the bytes, so the caller's vector need not outlive this call.
  stream->openAsync(file, FileMode::Write);
  stream->writeBytes(bytes);
  stream->close();
}

lang::Option<Bytes> FileUtil::readBinaryFile(const File& file) {
  if (!file.exists()) return lang::None;
  FileStreamWithCounter s;
  s.open(file, FileMode::Read);
  Bytes b = s.stream().readBytes(static_cast<std::size_t>(file.size()));
  s.close();
  return lang::Some(std::move(b));
}

void FileUtil::readBinaryFileAsync(const File& file, std::function<void(lang::Option<Bytes>)> callback) {
  if (!file.exists()) {
    callback(lang::None);
    return;
  }
  auto stream = std::make_shared<FileStreamWithCounter>();
  auto handler = std::make_shared<ReadBinaryFileHandler>(stream, callback);
  // The listener needs its own id, which is known only after it has been added, so it captures a
  // shared cell that is filled in afterwards.
  auto id = std::make_shared<int>(0);
  *id = stream->stream().addEventListener(FileStreamEvent::Complete, [handler, id] { handler->execute(*id); });
  // A file that vanished or cannot be read: the caller hears none.
  auto errorId = std::make_shared<int>(0);
  // Weak, because the stream owns the error listener and a strong reference would tie the two into
  // a cycle.
  std::weak_ptr<FileStreamWithCounter> weak = stream;
  *errorId = stream->stream().addIoErrorListener([weak, id, errorId, callback](const platform::file::FileIoError&) {
    if (auto s = weak.lock()) {
      s->stream().removeEventListener(*id);
      s->stream().removeEventListener(*errorId);
    }
    context::activity::ActivityUtil::runInActive([callback] { callback(lang::None); });
  });
  stream->openAsync(file, FileMode::Read);
}

void FileUtil::zipFiles(const std::vector<File>& files, const File& target) {
  // The archive is built in full before the target is tested, so an existing target raises only
  // after that work.
  writeBinaryFile(target, zipFilesToBytes(files));
}

Bytes FileUtil::zipFilesToBytes(const std::vector<File>& files) {
  MemoryZipBuffer buffer;
  zlib_filefunc64_def io = memoryZipIo(buffer);
  zipFile zf = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &io);
  if (!zf) throw std::runtime_error("cannot start a ZIP archive");
  try {
    for (const auto& f : files) {
      // Entries carry 32-bit sizes: a larger file would be cut silently, so
      // it is refused before it is read.
      if (f.exists() && f.size() >= kMaxZipEntryBytes) {
        throw std::runtime_error("cannot write a ZIP entry of 4 GiB or more: " + f.nativePath());
      }
      auto data = readBinaryFile(f);
      // A file that does not exist is left out without an error. Entries carry no directory, so
      // equal names from different directories give entries with equal names.
      if (data.isNone()) continue;
      zip_fileinfo info{};
      // Milliseconds to whole seconds: 1700000000123 becomes 1700000000.
      std::time_t secs = static_cast<std::time_t>(f.modificationDate() / 1000);
      std::tm tm{};
      localtime_r(&secs, &tm);
      info.tmz_date.tm_sec = static_cast<uInt>(tm.tm_sec);
      info.tmz_date.tm_min = static_cast<uInt>(tm.tm_min);
      info.tmz_date.tm_hour = static_cast<uInt>(tm.tm_hour);
      info.tmz_date.tm_mday = static_cast<uInt>(tm.tm_mday);
      info.tmz_date.tm_mon = static_cast<uInt>(tm.tm_mon);
      // std::tm counts years from 1900, so 124 becomes 2024. The month needs no shift, as both
      // structures count it from 0.
      info.tmz_date.tm_year = static_cast<uInt>(tm.tm_year + 1900);
      const Bytes& b = data.get();
      // The steps must run in this order, and the first failure stops the chain. The narrowing of
      // the length relies on the size test above.
      if (zipOpenNewFileInZip64(zf, f.name().c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0) !=
              ZIP_OK ||
          zipWriteInFileInZip(zf, b.data(), static_cast<unsigned>(b.size())) != ZIP_OK ||
          zipCloseFileInZip(zf) != ZIP_OK) {
        throw std::runtime_error("cannot write a ZIP entry for " + f.nativePath());
      }
    }
  } catch (...) {
    // Frees the archive handle; its result is ignored so that the first error is the one reported.
    zipClose(zf, nullptr);
    throw;
  }
  // Closing writes the central directory, so the buffer holds a complete archive only after this
  // succeeds.
  if (zipClose(zf, nullptr) != ZIP_OK) throw std::runtime_error("cannot finish a ZIP archive");
  return std::move(buffer.bytes);
}

}  // namespace vavuzav::asset::file

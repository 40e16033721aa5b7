#pragma once
// The runtime's file stream. A stream is opened synchronously (every call
// acts at once, failures are thrown) or asynchronously: then the open, the
// reading of the whole file (Read and Update modes) and the close happen on
// the file system's event queue, between frames, and are reported by events:
//   Complete - the whole file has been read into the stream;
//   Close    - an asynchronous stream finished its writes and is closed;
//   IoError  - an asynchronous open, write or close failed.
// Writes made before an asynchronous open is performed are kept and written
// once it is. Multi-byte numbers are big-endian, as the runtime's default.
// Destroying a stream delivers no more events; pending writes of an
// asynchronous stream are still written and the file closed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/File.hpp"
#include "platform/file/FileIoError.hpp"
#include "platform/file/FileSystem.hpp"

namespace platform::file {

enum class FileStreamEvent { Complete, Close };

class FileStream {
 public:
  using Listener = std::function<void()>;
  using ErrorListener = std::function<void(const FileIoError&)>;

  FileStream();
  ~FileStream();
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  void open(const File& file, FileMode mode);
  void openAsync(const File& file, FileMode mode);
  void close();
  bool isOpenForIo() const;  // an open was performed and no close yet

  // Listeners run in the order added; an id removes one.
  int addEventListener(FileStreamEvent kind, Listener listener);
  int addIoErrorListener(ErrorListener listener);
  void removeEventListener(int id);

  std::int64_t position() const;
  void setPosition(std::int64_t position);
  std::size_t bytesAvailable() const;
  // Reads n bytes (all available when n is 0); FileIoError when fewer remain
  // or the stream is not open.
  std::vector<std::uint8_t> readBytes(std::size_t n = 0);
  std::string readUTFBytes(std::size_t n);

  void writeBoolean(bool v);
  void writeByte(std::int32_t v);
  void writeShort(std::int32_t v);
  void writeInt(std::int32_t v);
  void writeUnsignedInt(std::uint32_t v);
  void writeFloat(double v);
  void writeDouble(double v);
  // Two-byte length, then the UTF-8 bytes; longer than 65535 bytes fails.
  void writeUTF(std::string_view text);
  void writeUTFBytes(std::string_view text);
  // Only UTF-8 ("utf-8", "utf8") is supported.
  void writeMultiByte(std::string_view text, std::string_view charSet);
  // A stretch of a buffer: from offset, length bytes (0: to the end).
  void writeBytes(const std::vector<std::uint8_t>& bytes, std::size_t offset = 0, std::size_t length = 0);
  // The whole buffer; an asynchronous stream whose open is still to come
  // takes the buffer itself rather than a copy (large files written once).
  void writeBytes(std::vector<std::uint8_t>&& bytes);

  struct State;

 private:
  void write(const std::uint8_t* data, std::size_t n);
  std::shared_ptr<State> s_;
};

}  // namespace platform::file

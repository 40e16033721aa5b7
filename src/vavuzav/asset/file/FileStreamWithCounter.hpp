#pragma once
// The file stream through which the client opens most of its own files: the
// runtime's stream plus a program-wide count of open files, a limit on that
// count that asynchronous opens obey (while 100 counted files are open an
// asynchronous open is not issued but retried at each frame step), and a
// per-stream queue that holds the writes and the close made before the
// asynchronous open is really issued, performing them in call order once it
// is. Reads and events go straight to the runtime stream (stream()).
//
// A write or close on a stream never opened, or after its close was
// performed, raises ClientError 8500 "已作废。".
//
// A slot is given back when the close is performed, when a synchronous open
// fails, when an asynchronous open reports an input/output error, and when a
// stream that still holds one is destroyed. A new open, or destruction,
// cancels a retry still waiting for a slot.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileStream.hpp"

namespace vavuzav::asset::file {

class FileStreamWithCounter {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.file.FileStreamWithCounter";
  static constexpr lang::Int limitNumberOfOpenFilesAtTheSameTime = 100;
  // Streams whose open was issued and whose close has not been performed.
  static lang::Int numberOfOpenFilesAtTheSameTime() noexcept;

  FileStreamWithCounter();
  ~FileStreamWithCounter();
  FileStreamWithCounter(const FileStreamWithCounter&) = delete;
  FileStreamWithCounter& operator=(const FileStreamWithCounter&) = delete;

  void open(const platform::file::File& file, platform::file::FileMode mode);
  void openAsync(const platform::file::File& file, platform::file::FileMode mode);
  void close();

  void writeBoolean(bool v);
  void writeByte(std::int32_t v);
  void writeShort(std::int32_t v);
  void writeInt(std::int32_t v);
  void writeUnsignedInt(std::uint32_t v);
  void writeFloat(double v);
  void writeDouble(double v);
  void writeUTF(std::string_view text);
  void writeUTFBytes(std::string_view text);
  void writeMultiByte(std::string_view text, std::string_view charSet);
  void writeBytes(const std::vector<std::uint8_t>& bytes, std::size_t offset = 0, std::size_t length = 0);

  // The runtime stream: reads, positions and event listeners.
  platform::file::FileStream& stream() noexcept;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace vavuzav::asset::file

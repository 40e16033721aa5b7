#pragma once
// A byte input with a settable read position, little-endian, over a file
// (opened for synchronous reading) or over an in-memory buffer. Every slice
// of one master file shares its input: each read sets the position first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"

namespace platform::file {
class File;
}

namespace vavuzav::asset::master {

class SeekableDataInput {
 public:
  virtual ~SeekableDataInput() = default;

  // Opens the file for synchronous reading (platform FileIoError when it
  // cannot be opened).
  static std::shared_ptr<SeekableDataInput> fromFile(const platform::file::File& file);
  static std::shared_ptr<SeekableDataInput> fromBytes(std::vector<std::uint8_t> bytes, std::int64_t position = 0);
  // The next `length` bytes from the input's position, which moves past them.
  static std::vector<std::uint8_t> toBytes(SeekableDataInput& input, std::int64_t length);

  std::int64_t position() const noexcept { return position_; }
  void setPosition(std::int64_t position) noexcept { position_ = position; }
  virtual std::int64_t length() const = 0;
  std::int64_t bytesAvailable() const;
  lang::Int readInt();
  std::string readUTFBytes(std::int64_t n);
  // Fills `out` with the next n bytes; ClientError 7052 when fewer remain.
  void readFully(std::uint8_t* out, std::size_t n);
  // For an in-memory input, the bytes [offset, offset + n) in place (null
  // for a file); lets readers inflate without a copy.
  virtual const std::uint8_t* view(std::int64_t offset, std::int64_t n) const;
  // Releases the file or the memory; later reads fail.
  virtual void close() = 0;

 protected:
  virtual std::size_t readAt(std::int64_t offset, std::uint8_t* out, std::size_t n) = 0;

 private:
  std::int64_t position_ = 0;
};

}  // namespace vavuzav::asset::master

/*
 * Reads little-endian integers, text and raw bytes at a movable position, from memory or from an
 * open file. The base class keeps the position and checks the bounds, while the two subclasses
 * supply the length and the raw reads. The reading methods all go through readFully(), which moves
 * the position only after a complete read.
 */
#include "vavuzav/asset/master/SeekableDataInput.hpp"

#include <cstring>

#include "platform/file/File.hpp"
#include "platform/file/FileSystem.hpp"
#include "vavuzav/asset/master/MasterDataErrors.hpp"

namespace vavuzav::asset::master {

namespace {

class BytesInput final : public SeekableDataInput {
 public:
  explicit BytesInput(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::int64_t length() const override { return static_cast<std::int64_t>(bytes_.size()); }
  const std::uint8_t* view(std::int64_t offset, std::int64_t n) const override {
    // Compares n with the room after offset, because offset + n could overflow. Of 10 bytes,
    // offset 8 with n = 2 passes and n = 3 gives null.
    if (offset < 0 || n < 0 || offset > length() || n > length() - offset) return nullptr;
    return bytes_.data() + offset;
  }
  void close() override {
    // Pointers handed out by view() are invalid from here on. clear() alone would keep the
    // capacity, so shrink_to_fit() asks for the memory to be given back.
    bytes_.clear();
    bytes_.shrink_to_fit();
  }

 protected:
  std::size_t readAt(std::int64_t offset, std::uint8_t* out, std::size_t n) override {
    if (offset < 0 || offset >= length()) return 0;
    std::size_t k = std::min(n, bytes_.size() - static_cast<std::size_t>(offset));
    if (k) std::memcpy(out, bytes_.data() + offset, k);
    return k;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

class FileInput final : public SeekableDataInput {
 public:
  // length_ is read through handle_, so handle_ must stay declared before it: members are
  // initialized in declaration order. The size is taken once.
  FileInput(std::unique_ptr<platform::file::FileHandle> handle, std::string path)
      : handle_(std::move(handle)), path_(std::move(path)), length_(handle_->size()) {}
  ~FileInput() override { close(); }
  // Zero after close() makes bytesAvailable() zero too, so readFully() refuses further bytes
  // before it reaches the handle.
  std::int64_t length() const override { return handle_ ? length_ : 0; }
  void close() override {
    if (handle_) {
      // The destructor calls this, and an exception leaving a destructor would end the program.
      try {
        handle_->close();
      } catch (...) {
      }
      handle_.reset();
    }
  }

 protected:
  std::size_t readAt(std::int64_t offset, std::uint8_t* out, std::size_t n) override {
    if (!handle_) return 0;
    return handle_->read(offset, out, n);
  }

 private:
  std::unique_ptr<platform::file::FileHandle> handle_;
  std::string path_;
  std::int64_t length_;
};

}  // namespace

std::shared_ptr<SeekableDataInput> SeekableDataInput::fromFile(const platform::file::File& file) {
  auto handle = file.fileSystem()->open(file.nativePath(), platform::file::FileMode::Read);
  return std::make_shared<FileInput>(std::move(handle), file.nativePath());
}

std::shared_ptr<SeekableDataInput> SeekableDataInput::fromBytes(std::vector<std::uint8_t> bytes,
                                                                std::int64_t position) {
  auto in = std::make_shared<BytesInput>(std::move(bytes));
  in->setPosition(position);
  return in;
}

std::vector<std::uint8_t> SeekableDataInput::toBytes(SeekableDataInput& input, std::int64_t length) {
  // Checked before the buffer is allocated, so an oversized length raises the error instead of
  // claiming memory for it.
  if (length < 0 || length > input.bytesAvailable()) throwCorrupt("read past the end of the data", "");
  std::vector<std::uint8_t> out(static_cast<std::size_t>(length));
  input.readFully(out.data(), out.size());
  return out;
}

std::int64_t SeekableDataInput::bytesAvailable() const {
  // A position set past the end gives 0, not a negative count. A negative position is refused in
  // readFully().
  std::int64_t left = length() - position_;
  return left > 0 ? left : 0;
}

lang::Int SeekableDataInput::readInt() {
  std::uint8_t b[4];
  readFully(b, 4);
  // The bytes 01 02 00 00 give 513. Each byte is widened to unsigned first, so shifting by 24
  // cannot run into a sign bit.
  return static_cast<lang::Int>(std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
                                (std::uint32_t{b[3]} << 24));
}

std::string SeekableDataInput::readUTFBytes(std::int64_t n) {
  if (n < 0 || n > bytesAvailable()) throwCorrupt("read past the end of the data", "");
  std::string s(static_cast<std::size_t>(n), '\0');
  readFully(reinterpret_cast<std::uint8_t*>(s.data()), s.size());
  return s;
}

void SeekableDataInput::readFully(std::uint8_t* out, std::size_t n) {
  if (position_ < 0 || static_cast<std::uint64_t>(bytesAvailable()) < n) throwCorrupt("read past the end of the data", "");
  std::size_t got = readAt(position_, out, n);
  if (got != n) throwCorrupt("read past the end of the data", "");
  position_ += static_cast<std::int64_t>(n);
}

const std::uint8_t* SeekableDataInput::view(std::int64_t, std::int64_t) const { return nullptr; }

}  // namespace vavuzav::asset::master

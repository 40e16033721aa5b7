#pragma once
// One entry of a ZIP archive, made from its central directory file header;
// once its data has been read it also holds its local file header. The
// sizes are the central directory's, right also for an entry written with
// a trailing data descriptor (whose local header holds zeros).
#include <cstdint>
#include <optional>
#include <string>

namespace update {

struct ZipLocalHeader {
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t modTime = 0;
  std::uint16_t modDate = 0;
  std::uint32_t crc32 = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint16_t nameLength = 0;
  std::uint16_t extraLength = 0;
  // Where the entry's data begins in the archive.
  std::uint64_t dataOffset = 0;
};

struct ZipCentralHeader {
  std::uint16_t versionMadeBy = 0;
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t modTime = 0;
  std::uint16_t modDate = 0;
  std::uint32_t crc32 = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint16_t diskStart = 0;
  std::uint16_t internalAttributes = 0;
  std::uint32_t externalAttributes = 0;
  std::uint32_t localHeaderOffset = 0;
  std::string fileName;
  std::string comment;
};

class ZipEntry {
 public:
  static constexpr std::uint16_t kStored = 0;
  static constexpr std::uint16_t kDeflated = 8;
  static constexpr std::uint16_t kEncryptedFlag = 0x0001;
  static constexpr std::uint16_t kDataDescriptorFlag = 0x0008;
  static constexpr std::uint16_t kUtf8Flag = 0x0800;

  explicit ZipEntry(ZipCentralHeader header) : header_(std::move(header)) {}

  const ZipCentralHeader& centralHeader() const noexcept { return header_; }
  const std::string& fileName() const noexcept { return header_.fileName; }
  // A name ending in a separator.
  bool isDirectory() const noexcept;
  // Made on a Unix host with the file type of a symbolic link.
  bool isSymbolicLink() const noexcept;
  std::uint32_t localHeaderOffset() const noexcept { return header_.localHeaderOffset; }
  std::uint32_t compressedSize() const noexcept { return header_.compressedSize; }
  std::uint32_t uncompressedSize() const noexcept { return header_.uncompressedSize; }
  std::uint32_t crc32() const noexcept { return header_.crc32; }
  std::uint16_t compressionMethod() const noexcept { return header_.method; }
  bool isEncrypted() const noexcept { return (header_.flags & kEncryptedFlag) != 0; }

  const std::optional<ZipLocalHeader>& localHeader() const noexcept { return local_; }
  void setLocalHeader(const ZipLocalHeader& header) { local_ = header; }

  // The header as a log line.
  std::string toString() const;

 private:
  ZipCentralHeader header_;
  std::optional<ZipLocalHeader> local_;
};

}  // namespace update

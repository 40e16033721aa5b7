/*
 * Answers questions about an entry from its central header alone, without reading its data.
 */
#include "update/ZipEntry.hpp"

namespace update {

namespace {
constexpr std::uint16_t kUnixHost = 3;
constexpr std::uint32_t kFileTypeMask = 0170000;
constexpr std::uint32_t kSymbolicLinkType = 0120000;
}  // namespace

bool ZipEntry::isDirectory() const noexcept {
  const auto& n = header_.fileName;
  // The empty test comes first because back() needs a character.
  return !n.empty() && (n.back() == '/' || n.back() == '\\');
}

bool ZipEntry::isSymbolicLink() const noexcept {
  // The host is the high byte of versionMadeBy, the Unix mode the upper half of the attributes.
  // 0x0314 with 0xA1FF0000 gives host 3 and mode 0120777, whose type bits are 0120000: a link.
  return (header_.versionMadeBy >> 8) == kUnixHost && ((header_.externalAttributes >> 16) & kFileTypeMask) == kSymbolicLinkType;
}

std::string ZipEntry::toString() const {
  const auto& h = header_;
  return "[ZipEntry] name=" + h.fileName + " method=" + std::to_string(h.method) +
         " flags=" + std::to_string(h.flags) + " compressedSize=" + std::to_string(h.compressedSize) +
         " size=" + std::to_string(h.uncompressedSize) + " crc32=" + std::to_string(h.crc32) +
         " offset=" + std::to_string(h.localHeaderOffset);
}

}  // namespace update

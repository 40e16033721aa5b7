#pragma once
// Archives for the reader's and the updater's tests, made two ways:
// - with the ZIP library (minizip), as a real archiver writes them;
// - by hand from the format's rules (HandZip), byte for byte, for the cases
//   the library will not write (data descriptors, other methods, hostile
//   names and sizes) and so that the reader is never checked against one
//   writer only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lang/Bytes.hpp"

namespace vztest::zip {

lang::Bytes bytesOf(const std::string& text);
std::string textOf(const lang::Bytes& bytes);
std::uint32_t crc32Of(const lang::Bytes& bytes);
// Raw deflate (no zlib header), as the format stores method 8.
lang::Bytes deflateRaw(const lang::Bytes& bytes);
// The format's traditional encryption: the 12-byte header (random bytes
// but the last, the check byte) then the data.
lang::Bytes encryptTraditional(const lang::Bytes& plain, const std::string& password, std::uint8_t checkByte);

// --- With the ZIP library.
struct Item {
  std::string name;      // a trailing "/" makes a directory
  std::string content;
  int method = 8;        // 0 stored, 8 deflated
  std::optional<std::string> password;
  bool symbolicLink = false;  // made on a Unix host as a link
};
lang::Bytes makeZip(const std::vector<Item>& items, const std::string& archiveComment = "");

// --- By hand.
struct HandEntry {
  lang::Bytes name;
  lang::Bytes data;  // as stored (compressed, encrypted)
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint32_t crc32 = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint16_t versionMadeBy = 20;
  std::uint32_t externalAttributes = 0;
  std::uint16_t modTime = 0;
  // The local header carries zeros for crc and sizes, and a data
  // descriptor (with its signature) follows the data.
  bool dataDescriptor = false;
  // Overrides of the central directory's compressed size and local offset.
  std::optional<std::uint32_t> centralCompressedSize;
  std::optional<std::uint32_t> centralOffset;
};
// A stored entry of the text, its CRC and sizes worked out.
HandEntry storedEntry(const std::string& name, const std::string& content);
HandEntry deflatedEntry(const std::string& name, const std::string& content);
lang::Bytes makeHandZip(const std::vector<HandEntry>& entries, const std::string& archiveComment = "");

// --- Patches of written archives (offsets found by the signatures).
// The first local and central header's method set to the value.
void patchMethod(lang::Bytes& archive, std::uint16_t method);
// Where the first entry's data begins (after its local header).
std::size_t firstDataOffset(const lang::Bytes& archive);

}  // namespace vztest::zip

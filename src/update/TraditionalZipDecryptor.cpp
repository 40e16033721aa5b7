/*
 * Decrypts an entry by XOR with a key stream that depends on the plain bytes before it. init must
 * run before each decrypt, because decrypting advances the keys.
 */
#include "update/TraditionalZipDecryptor.hpp"

#include <zlib.h>

#include "update/ZipError.hpp"

namespace update {

namespace {

// One table step of CRC-32, without the inversions before and after that zlib's crc32 applies.
std::uint32_t crcStep(std::uint32_t crc, std::uint8_t b) {
  static const z_crc_t* table = get_crc_table();
  return (crc >> 8) ^ static_cast<std::uint32_t>(table[(crc ^ b) & 0xFF]);
}

}  // namespace

// The order matters: key 1 takes the new key 0, and key 2 the top byte of the new key 1.
void TraditionalZipDecryptor::updateKeys(std::uint8_t plain) {
  keys_[0] = crcStep(keys_[0], plain);
  keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
  keys_[2] = crcStep(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
}

std::uint8_t TraditionalZipDecryptor::streamByte() const {
  const std::uint16_t t = static_cast<std::uint16_t>(keys_[2] | 2);
  // The cast keeps the product unsigned; as int it could overflow. Key 0x34567890 gives t =
  // 0x7892, and 0x7892 * 0x7893 ends in 0xABD6, so the byte is 0xAB.
  return static_cast<std::uint8_t>((static_cast<std::uint32_t>(t) * (t ^ 1)) >> 8);
}

void TraditionalZipDecryptor::init(const lang::Bytes& password, const ZipLocalHeader& header) {
  keys_[0] = 0x12345678u;
  keys_[1] = 0x23456789u;
  keys_[2] = 0x34567890u;
  for (std::uint8_t b : password) updateKeys(b);
  check_ = (header.flags & ZipEntry::kDataDescriptorFlag) != 0 ? static_cast<std::uint8_t>(header.modTime >> 8)
                                                                : static_cast<std::uint8_t>(header.crc32 >> 24);
}

lang::Bytes TraditionalZipDecryptor::decrypt(const lang::Bytes& data) {
  if (data.size() < kHeaderSize) throw ZipError("encrypted data shorter than its encryption header");
  std::uint8_t last = 0;
  // These 12 bytes are not output, but they must pass through the keys or the data after them
  // would decrypt wrongly.
  for (std::size_t i = 0; i < kHeaderSize; ++i) {
    last = data[i] ^ streamByte();
    updateKeys(last);
  }
  if (last != check_) throw ZipError("wrong password");
  lang::Bytes out(data.size() - kHeaderSize);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::uint8_t plain = data[kHeaderSize + i] ^ streamByte();
    updateKeys(plain);
    out[i] = plain;
  }
  return out;
}

}  // namespace update

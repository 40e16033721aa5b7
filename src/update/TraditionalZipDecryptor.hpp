#pragma once
// The ZIP format's traditional (PKWARE) encryption, undone: three 32-bit
// keys set from the password, a 12-byte encryption header whose last byte
// checks the password against the entry's CRC-32 (or its modification time
// when the entry has a data descriptor), then the data byte by byte.
#include <cstdint>

#include "update/ZipDecryptor.hpp"

namespace update {

class TraditionalZipDecryptor final : public ZipDecryptor {
 public:
  static constexpr std::size_t kHeaderSize = 12;

  bool canDecrypt(const ZipEntry& entry) const override { return entry.isEncrypted(); }
  void init(const lang::Bytes& password, const ZipLocalHeader& header) override;
  lang::Bytes decrypt(const lang::Bytes& data) override;

 private:
  void updateKeys(std::uint8_t plain);
  std::uint8_t streamByte() const;

  std::uint32_t keys_[3] = {0, 0, 0};
  std::uint8_t check_ = 0;
};

}  // namespace update

#pragma once
// A decryptor of encrypted ZIP entries that a caller registers with the
// reader: it says which entries it can decrypt, is set up with the password
// and the entry's local header, and turns the entry's stored bytes into
// plain bytes (still compressed), throwing a ZipError when it cannot.
#include "lang/Bytes.hpp"
#include "update/ZipEntry.hpp"

namespace update {

class ZipDecryptor {
 public:
  virtual ~ZipDecryptor() = default;
  virtual bool canDecrypt(const ZipEntry& entry) const = 0;
  virtual void init(const lang::Bytes& password, const ZipLocalHeader& header) = 0;
  virtual lang::Bytes decrypt(const lang::Bytes& data) = 0;
};

}  // namespace update

#pragma once
// The replacement heads of disguised media files. The content packaging
// disguises with the same values, so they are a setting of both sides and
// must never change for files already delivered.
#include <array>
#include <cstdint>

namespace fileFaker::converter {

struct DisguiseSettings {
  // Replacement for the 11-bit MPEG audio frame sync (2047). Its low three
  // bits must be set like the standard's (the second header byte is never
  // rewritten); its top eight bits must differ from 0xFF, 'I' and 'T'.
  std::uint32_t decodeFrameSignature = (0xA7u << 3) | 7u;
  // Replacement for the 8-byte PNG signature.
  std::array<std::uint8_t, 8> fakePngSignatureHead{0x76, 0x7A, 0x46, 0x4B, 0x0D, 0x0A, 0x1A, 0x0A};

  // Throws lang::TextError when a value breaks the constraints above.
  void validate() const;
};

}  // namespace fileFaker::converter

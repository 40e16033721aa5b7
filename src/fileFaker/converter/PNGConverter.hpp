#pragma once
// Disguise of PNG files: the 8-byte signature is swapped with a replacement
// head; nothing else changes. Works in place from offset 0; failures are
// lang::TextError.
#include <array>
#include <cstdint>
#include <vector>

#include "fileFaker/converter/DisguiseSettings.hpp"

namespace fileFaker::converter {

class PNGConverter {
 public:
  static constexpr std::array<std::uint8_t, 8> pngSignatureHead{137, 80, 78, 71, 13, 10, 26, 10};

  static void encode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings = {});
  static void decode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings = {});
  static void format(const std::array<std::uint8_t, 8>& expected, const std::array<std::uint8_t, 8>& written,
                     std::vector<std::uint8_t>& buffer);
  static bool checkSignature(const std::uint8_t* bytes, const std::array<std::uint8_t, 8>& expected);
};

}  // namespace fileFaker::converter

#include "fileFaker/converter/PNGConverter.hpp"

#include <algorithm>

#include "lang/TextError.hpp"

namespace fileFaker::converter {

void PNGConverter::encode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings) {
  format(pngSignatureHead, settings.fakePngSignatureHead, buffer);
}

void PNGConverter::decode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings) {
  format(settings.fakePngSignatureHead, pngSignatureHead, buffer);
}

void PNGConverter::format(const std::array<std::uint8_t, 8>& expected, const std::array<std::uint8_t, 8>& written,
                          std::vector<std::uint8_t>& buffer) {
  if (buffer.size() < expected.size()) throw lang::TextError("End of data: the png head needs 8 bytes.");
  if (!checkSignature(buffer.data(), expected)) throw lang::TextError("signature error: not png file.");
  std::copy(written.begin(), written.end(), buffer.begin());
}

bool PNGConverter::checkSignature(const std::uint8_t* bytes, const std::array<std::uint8_t, 8>& expected) {
  return std::equal(expected.begin(), expected.end(), bytes);
}

}  // namespace fileFaker::converter

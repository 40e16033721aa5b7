#include "fileFaker/converter/DisguiseSettings.hpp"

#include "fileFaker/converter/PNGConverter.hpp"
#include "lang/TextError.hpp"

namespace fileFaker::converter {

void DisguiseSettings::validate() const {
  std::uint32_t top = (decodeFrameSignature >> 3) & 0xFFu;
  if (decodeFrameSignature > 0x7FFu || (decodeFrameSignature & 7u) != 7u || top == 0xFFu || top == 0x49u ||
      top == 0x54u) {
    throw lang::TextError("invalid replacement frame signature");
  }
  if (fakePngSignatureHead == PNGConverter::pngSignatureHead) throw lang::TextError("invalid replacement png head");
}

}  // namespace fileFaker::converter

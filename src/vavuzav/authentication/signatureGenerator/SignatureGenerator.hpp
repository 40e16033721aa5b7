#pragma once
// A signature generator as the top object holds it: a section with a
// per-frame update, called right after the socket section's while the
// application is active.
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorForLogic.hpp"

namespace vavuzav::authentication::signatureGenerator {

class SignatureGenerator : public jp::tenu::kabo::core::GearHolderImpl, public SignatureGeneratorForLogic {
 public:
  virtual void asyncUpdate() = 0;
};

}  // namespace vavuzav::authentication::signatureGenerator

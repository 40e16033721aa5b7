/*
 * Answers each signature request within the call itself, so the requester must be ready for the
 * Finished input before generateIdentityVerificationSignature returns.
 */
#include "vavuzav/authentication/signatureGenerator/EmptySignatureGenerator.hpp"

#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorInput.hpp"

namespace vavuzav::authentication::signatureGenerator {

void EmptySignatureGenerator::generateIdentityVerificationSignature(
    const context::input::HookEntrancePtr<SignatureGeneratorInput>& entrance) {
  entrance->instant(SignatureGeneratorInput::Finished{"", "", "", 0});
}

}  // namespace vavuzav::authentication::signatureGenerator

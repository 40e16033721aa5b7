#pragma once
// The generator of a platform without identity signatures: every request
// is answered at once with an empty signature (empty key URL, signature
// and salt, timestamp 0), which the proof flows refuse as no proof.
#include <string>
#include <string_view>

#include "vavuzav/authentication/signatureGenerator/SignatureGenerator.hpp"

namespace vavuzav::authentication::signatureGenerator {

class EmptySignatureGenerator final : public SignatureGenerator {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.authentication.signatureGenerator.EmptySignatureGenerator";
  void generateIdentityVerificationSignature(
      const context::input::HookEntrancePtr<SignatureGeneratorInput>& entrance) override;
  void asyncUpdate() override {}
  std::string toString() const override { return "[EmptySignatureGenerator]"; }
};

}  // namespace vavuzav::authentication::signatureGenerator

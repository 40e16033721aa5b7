#pragma once
// The platform's identity-verification signature as the logic asks for it.
#include <string_view>

#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorInputFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::authentication::signatureGenerator {

class SignatureGeneratorForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.signature.SignatureGeneratorForLogic";
  virtual ~SignatureGeneratorForLogic() = default;
  // The signature comes back through the entrance as Finished.
  virtual void generateIdentityVerificationSignature(
      const context::input::HookEntrancePtr<SignatureGeneratorInput>& entrance) = 0;
};

}  // namespace vavuzav::authentication::signatureGenerator

/*
 * Runs one request for an account proof and reports it to the caller's handler. The run handler
 * starts the id token service; its answer comes to getIdTokenInput, which builds an account
 * record, and complete wraps the handler call in a close behavior. A signature answer takes the
 * same way out through signatureGeneratorInput.
 */
#include "vavuzav/authentication/PlatformAccountGetFlow.hpp"

#include <string>
#include <utility>

#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorInput.hpp"
#include "vavuzav/context/SectionCommand_/GetIdToken.hpp"
#include "vavuzav/context/achievement/GetIdTokenInput.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::authentication {

using context::logic::CloseBehavior;
using remote::request::SocialAccountKind;

PlatformAccountGetFlow::PlatformAccountGetFlow(CompleteHandler completeHandler)
    : ProcessingFlowBase(context::logic::ProcessingDialogKind::Connecting),
      completeHandler_(std::move(completeHandler)) {
  gear.addRunHandler([this] { run(); });
}

void PlatformAccountGetFlow::run() {
  startService<context::SectionCommand_::GetIdToken>(
      [this](const context::achievement::GetIdTokenInput& in) { return getIdTokenInput(in); },
      [this](const auto& dispatcher) { achievement_->getIdToken(dispatcher); });
}

// completed_ is a shared pointer, so the callbacks built by several calls all see one flag, and
// the handler runs for the first of them only.
CloseBehavior PlatformAccountGetFlow::complete(SocialAccountKind account) {
  // The callback runs after the dialog has closed and removed this flow:
  // it holds what it needs by value.
  return CloseBehavior::CloseThen(
      [handler = completeHandler_, completed = completed_, account = std::move(account)] {
        // The flag is set before the handler is called, so a callback that runs again from inside
        // the handler returns here.
        if (*completed) return;
        *completed = true;
        handler(account);
      });
}

// Reads the input as Completed without looking at its kind first, so it is meant for that answer
// alone.
CloseBehavior PlatformAccountGetFlow::getIdTokenInput(const context::achievement::GetIdTokenInput& input) {
  const auto& token = input.as<context::achievement::GetIdTokenInput::Completed>().value;
  return complete(SocialAccountKind::Google{token});
}

CloseBehavior PlatformAccountGetFlow::signatureGeneratorInput(const signatureGenerator::SignatureGeneratorInput& input) {
  const auto& finished = input.as<signatureGenerator::SignatureGeneratorInput::Finished>();
  // The server judges the signature: an empty one (a platform without
  // signatures) is handed on as it came.
  auto accountId = achievement_->getAccountId();
  // Checked before the record is built, because get() below needs a value; after this throw no
  // close behavior is returned and the handler is not called.
  if (accountId.isNone()) throw error::ClientError(3291, std::string(kNoAccountId));
  return complete(SocialAccountKind::Apple{accountId.get(), finished.p0, finished.p1, finished.p2, finished.p3});
}

}  // namespace vavuzav::authentication

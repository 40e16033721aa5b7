#pragma once
// Obtains the proof that the player owns a platform account while a
// Connecting dialog is shown: it asks the achievement section for a Google
// id token and hands the finished record to the caller once the dialog has
// closed. Each proof needs a new flow; the flow leaves the tree when its
// dialog closes.
//
//   gear.addChild(std::make_shared<PlatformAccountGetFlow>(
//       [this](const SocialAccountKind& account) { remote->takeOverGetUserDataBySocialAccount(d, account); }));
//
// An identity signature becomes an Apple record with the platform player
// id, an empty one (the answer of a platform without signatures) too.
#include <functional>
#include <memory>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorForLogic.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorInputFwd.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/achievement/AchievementForLogic.hpp"
#include "vavuzav/context/achievement/GetIdTokenInputFwd.hpp"
#include "vavuzav/context/logic/ProcessingFlowBase.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"

namespace vavuzav::authentication {

class PlatformAccountGetFlow final : public context::logic::ProcessingFlowBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.authentication.PlatformAccountGetFlow";
  static constexpr std::string_view kNoAccountId = "无法获得登录的账号ID。";
  using CompleteHandler = std::function<void(const remote::request::SocialAccountKind&)>;

  explicit PlatformAccountGetFlow(CompleteHandler completeHandler);

  context::logic::CloseBehavior getIdTokenInput(const context::achievement::GetIdTokenInput& input);
  // ClientError 3291 without a platform player id.
  context::logic::CloseBehavior signatureGeneratorInput(const signatureGenerator::SignatureGeneratorInput& input);
  std::string toString() const override { return "[PlatformAccountGetFlow]"; }

 private:
  void run();
  context::logic::CloseBehavior complete(remote::request::SocialAccountKind account);

  CompleteHandler completeHandler_;
  std::shared_ptr<bool> completed_ = std::make_shared<bool>(false);
  jp::tenu::kabo::core::Absorb<context::achievement::AchievementForLogic> achievement_{gear};
  jp::tenu::kabo::core::Absorb<signatureGenerator::SignatureGeneratorForLogic> signatureGenerator_{gear};
  jp::tenu::kabo::core::Absorb<context::HookForLogic> hook_{gear};
};

}  // namespace vavuzav::authentication

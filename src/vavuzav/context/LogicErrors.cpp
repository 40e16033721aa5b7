// The root logic's answers to failures reported by the sections, to the
// clock's inputs, and the day change.
#include <memory>

#include "lang/Show.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/crash/CrashUtil.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/ProcessingDialogBoard.hpp"
#include "vavuzav/context/logic/ProcessingDialogKind.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context {

void Logic::remoteCommonInput(const SectionCommandRecord& record) {
  const auto& error = record.c.as<SectionCommand::RemoteCommon>().value.as<remote::RemoteCommonInput::Error>().value;
  gear.absorb<crash::CrashUtil>()->saveServerError(error);
  // Every server error pauses the invitation system (while it is active)
  // before the player sees it.
  attention_->notifyRemoteError(*error);
  using Kind = remote::RemoteErrorKind;
  if (const auto* version = error->kind.getIf<Kind::ApplicationVersionError>()) {
    state_->openApplicationVersionErrorDialog(version->value);
  } else if (const auto* maintenance = error->kind.getIf<Kind::PreparationMaintenanceError>()) {
    state_->openPreparationMaintenanceErrorDialog(maintenance->value);
  } else if (error->kind.is<Kind::TakeOverOldAccessError>()) {
    state_->openTakeOverOldAccessErrorDialog(error);
  } else {
    state_->openErrorDialog(error, [this] { state_->gotoTitleScene(); });
  }
}

void Logic::assetDownloaderCommonInput(const SectionCommandRecord& record) {
  const auto& in = record.c.as<SectionCommand::AssetDownloaderCommon>().value;
  const auto error = std::make_shared<const assetDownloader::AssetDownloaderError>(
      in.as<assetDownloader::AssetDownloaderCommonInput::Error>().value);
  gear.absorb<crash::CrashUtil>()->saveServerError(error);
  state_->openErrorDialog(error, [this] { state_->gotoTitleScene(); });
}

void Logic::achievementCommonInput(const SectionCommandRecord& record) {
  const auto& in = record.c.as<SectionCommand::AchievementCommon>().value;
  const auto error =
      std::make_shared<const achievement::AchievementError>(in.as<achievement::AchievementCommonInput::Error>().value);
  gear.absorb<crash::CrashUtil>()->saveServerError(error);
  // The platform's game services failed: only the dialog closes.
  state_->openErrorDialog(error, [] {});
  // The flow that waits behind a Connecting dialog never hears of the
  // failure (it went to the root entrance): its dialog closes with it.
  processingDialogs_->closeOpen(logic::ProcessingDialogKind::Connecting);
}

void Logic::timeInput(const SectionCommandRecord& record) {
  auto& status = *logicStatus_;
  using In = clock::ClockInput;
  const auto& in = record.c.as<SectionCommand::Clock>().value;
  if (const auto* init = in.getIf<In::Initialize>()) {
    status.currentTime = lang::Some(clock::ComplexTime(init->serverTime, init->clockTime));
    status.isServerTimeVerifying = false;
  } else if (const auto* update = in.getIf<In::UpdateTime>()) {
    if (status.currentTime.isSome()) status.currentTime.get().elapsedTime = update->clockTime;
  } else if (in.is<In::VerifyTime>()) {
    // Like every reply, the header request's brings the server time.
    if (globalLogic_->hasLoaded()) {
      if (const auto server = remote()) server->toolGetHeaderResponse();
    }
  } else if (const auto* change = in.getIf<In::ChangeDate>()) {
    openDateChangedDialog(change->before, change->after);
  } else if (const auto* require = in.getIf<In::RequireChangeDate>()) {
    // A later pair replaces an earlier one.
    status.requiredChangingDate = lang::Some(clock::ChangingDateInfo{require->before, require->after});
  } else if (in.is<In::SetStatusServerTimeVerifying>()) {
    status.isServerTimeVerifying = true;
  }
}

}  // namespace vavuzav::context

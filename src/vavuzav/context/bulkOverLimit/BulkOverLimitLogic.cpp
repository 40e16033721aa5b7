/*
 * Each step of the flow hands the next one over as a callback, so nothing here blocks, and the one
 * piece of state kept between steps is the finished handler. The candidates serve the check and
 * the confirmation only: the request passes no ids, just the entrance through which its answer
 * returns. That answer goes through the processing dialog manager, which receives the follow-up
 * step wrapped in a close behaviour.
 */
#include "vavuzav/context/bulkOverLimit/BulkOverLimitLogic.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/SectionCommand_/CharacterBulkOverLimitRemote.hpp"
#include "vavuzav/context/bulkOverLimit/BulkOverLimitConfirmDialog.hpp"
#include "vavuzav/context/logic/CloseDialog.hpp"
#include "vavuzav/context/logic/DialogContent.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::context::bulkOverLimit {

BulkOverLimitLogic::BulkOverLimitLogic(
    std::shared_ptr<const common::data::character::repository::OwnedCharacterRepository> ownedCharacterRepository)
    : ownedCharacterRepository_(std::move(ownedCharacterRepository)) {}

BulkOverLimitLogic::Characters BulkOverLimitLogic::getPossibleOverLimitCharactersByOnlyStack() const {
  return ownedCharacterRepository_->getPossibleOverLimit({});
}

bool BulkOverLimitLogic::existPossibleOverLimitCharacter() const {
  return !getPossibleOverLimitCharactersByOnlyStack().empty();
}

void BulkOverLimitLogic::openBulkOverLimitDialog(std::function<void()> finishedHandler) {
  // One handler is kept at a time; a later call replaces it.
  finishedHandler_ = std::move(finishedHandler);
  auto candidates = getPossibleOverLimitCharactersByOnlyStack();
  if (candidates.empty()) {
    throw error::ClientError(3279, "尝试自动上限突破时未能找到可进行上限突破的角色");
  }
  scene_->openDialog(std::make_shared<BulkOverLimitConfirmDialog>(
      std::move(candidates), std::string(kConfirmNoticeKey),
      [this](lang::Int) { characterBulkOverLimitPositiveHandler(); }, [](lang::Int) {}));
}

void BulkOverLimitLogic::characterBulkOverLimitPositiveHandler() {
  auto& manager = *processingDialogManager_;
  auto entry = manager.open(logic::ProcessingDialogKind::Connecting, nullptr);
  const auto& provider = manager.hookDispatcherProvider();
  if (!provider || !provider->isAlive()) return;
  // The entrance lives under the manager, which may outlive this flow: an
  // answer after the flow's screen has gone only closes the dialog.
  const std::weak_ptr<jp::tenu::kabo::core::GearHolder> self = weak_from_this();
  // closeProcessingDialogThenInput is static, so building the close behaviour does not touch this
  // object, which may already be gone when the answer comes.
  const std::function<logic::CloseBehavior(const Input&)> reaction = [this, self](const Input& input) {
    return closeProcessingDialogThenInput(
        [this, self](const Input& in) {
          // The locked pointer keeps the object alive for the whole call. The isDisposed check
          // covers the other case, an object still referenced somewhere although its gear has
          // ended.
          if (const auto alive = self.lock(); alive && !gear.isDisposed()) characterBulkOverLimitRemoteInputHandler(in);
        },
        input);
  };
  // Held weakly: the manager holds the entrance below it.
  const std::weak_ptr<logic::ProcessingDialogManager> weakManager = processingDialogManager_.get();
  auto entrance = provider->createHookDispatcher<SectionCommand_::CharacterBulkOverLimitRemote>(
      [weakManager, entry, reaction](const Input& input) {
        if (const auto m = weakManager.lock()) m->dialogInputHandler<Input>(entry, reaction, input);
      });
  // Attached before the request is sent, so an answer finds the entrance already in the manager's
  // tree.
  manager.serviceGear().addChild(entrance);
  remote_->characterBulkOverLimit(entrance);
}

logic::CloseBehavior BulkOverLimitLogic::closeProcessingDialogThenInput(
    const std::function<void(const Input&)>& handler, const Input& input) {
  // Both arguments are captured by copy, because the references are good only for this call while
  // the returned behaviour runs its callback later.
  return logic::CloseBehavior::CloseThen([handler, input] { handler(input); });
}

void BulkOverLimitLogic::characterBulkOverLimitRemoteInputHandler(const Input& input) {
  using Finished = ::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput_::Finished;
  // An input of another kind opens no result dialog, yet it has been given the same close
  // behaviour as a finished one.
  if (const auto* finished = input.getIf<Finished>()) openComplateDialog(finished->value);
}

void BulkOverLimitLogic::openComplateDialog(lang::Int value) {
  sound_->playSoundEffect(std::string(kResultSoundEffect));
  const auto title = globalLogic_->getLogicAssets()->getUiString(kResultTitleKey);
  common::tools::UiStringContext context;
  // The title is resolved to its string here, whereas the body travels as a key with this context;
  // an answer of 3 is stored under "value" as 3.0.
  context.set("value", static_cast<double>(value));
  std::vector<logic::DialogContent> contents{
      logic::DialogContent::title(title),
      logic::DialogContent::textWithContext(std::string(kResultTextKey), std::move(context))};
  scene_->openDialog(std::make_shared<logic::CloseDialog>(std::move(contents), [this] {
    // The caller may pass an empty function, and invoking one would throw std::bad_function_call.
    if (finishedHandler_) finishedHandler_();
  }));
}

}  // namespace vavuzav::context::bulkOverLimit

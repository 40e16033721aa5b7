/*
 * Turns payment inputs into changes of the loaded player and of the store items held by the global
 * logic. A finish first closes the waiting dialog, then either shows the error on the current
 * scene or applies the answer to the player, and the scene is refreshed only when the player
 * reports a change. The item list takes a separate path that touches neither dialog nor scene.
 */
#include "vavuzav/context/logic/PaymentContact.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/ILogicScene.hpp"
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/payment/PaymentFinishInput.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"

namespace vavuzav::context::logic {

PaymentContact::PaymentContact(global::GlobalLogic& global, Scene scene)
    : global_(global), scene_(std::move(scene)), note_({NoteTag::Payment}) {}

void PaymentContact::setProcessingDialogManager(std::shared_ptr<ProcessingDialogManager> manager) {
  processingDialogManager_ = std::move(manager);
}

// Only the reference is dropped here: no dialog is closed and no close action runs.
void PaymentContact::leavingSceneHandler() { processingDialogManager_.reset(); }

// Dialogs of other kinds stay open, and without a manager this does nothing.
void PaymentContact::closeProcessingDialog() {
  if (processingDialogManager_) processingDialogManager_->closeOpen(ProcessingDialogKind::Connecting);
}

void PaymentContact::notifyEvent(const ::vavuzav::payment::PaymentFinishInput& input) {
  using Input = ::vavuzav::payment::PaymentFinishInput;
  closeProcessingDialog();
  // Asked for after the dialog is closed, because a close action runs foreign code and could
  // change which scene is current. It may be null, so each use below checks it.
  ILogicScene* scene = scene_();
  if (const auto* failed = input.getIf<Input::Error>()) {
    note_.log("purchase not finished: " + (failed->value ? failed->value->internalMessage : std::string("no error")));
    if (!failed->value || scene == nullptr) return;
    // The dialog tells the player that the purchase, not some other
    // request, failed; the stones stay as the last answer left them.
    auto error = std::make_shared<remote::RemoteError>(*failed->value);
    // The mark goes on the copy, so the input's own error stays as it came.
    error->paymentFinish = true;
    scene->openErrorDialog(std::move(error), [] {});
    return;
  }
  const auto& finished = input.as<Input::Finished>();
  // A purchase is made by a logged-in player; one reported before any
  // login (a stray input) has no one to pay.
  const auto& loaded = global_.getLoadedData();
  if (loaded.isNone() || !loaded.get().player) {
    note_.log("purchase not applied: no player is loaded: " + finished.p1.value);
    return;
  }
  const auto player = global_.get_player();
  // Both balances are read before the answer is applied, since the log line below shows old and
  // new side by side.
  const lang::Int paidBefore = player->get_paidVirtualMoney();
  const lang::Int freeBefore = player->get_freeVirtualMoney();
  const bool changed = player->applyPaymentFinish(finished.p0);
  ++finished_;
  global_.applyPurchasedTimesList(finished.p0.purchased_times_list);
  note_.log("purchase finished: " + finished.p1.value + ", paid stones " + lang::show(paidBefore) + " -> " +
            lang::show(player->get_paidVirtualMoney()) + ", free stones " + lang::show(freeBefore) + " -> " +
            lang::show(player->get_freeVirtualMoney()));
  if (changed && scene != nullptr) scene->refreshShownData();
}

void PaymentContact::itemListInput(const ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput& input) {
  using Input = ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput;
  const auto& items = input.as<Input::Finished>().value;
  // The count kept can be lower than the number received, while the names logged below are of all
  // received items. With three items a, b and c of which two are kept, the line reads "store
  // items: 2 on sale (a, b, c), 1 without a usable period left out".
  const std::size_t kept = global_.setSimplePaymentItemList(items);
  std::string line = "store items: " + lang::show(static_cast<lang::Int>(kept)) + " on sale";
  std::string separator = " (";
  for (const auto& item : items) {
    line += separator + item.store_product_id.value;
    separator = ", ";
  }
  if (!items.empty()) line += ")";
  if (kept != items.size()) {
    line += ", " + lang::show(static_cast<lang::Int>(items.size() - kept)) + " without a usable period left out";
  }
  note_.log(line);
}

}  // namespace vavuzav::context::logic

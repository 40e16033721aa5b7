#pragma once
// The logic side of a store purchase: the server's answer to a finished
// purchase reaches it from the payment section, and it applies that answer
// to the player (the paid and free stones, the month's total, a mini month
// card) and its purchase counts to the loaded data and the kept store
// catalogue, and asks the current scene to show it; a failed finish shows its
// error, marked as a payment's, and the purchase's processing dialog, if a
// scene handed one over, is closed either way. No store runs on this
// machine, so nothing here waits for one: a finish arrives only as an
// input (the developer's script, a replay). The server's list of the
// store's items, whoever asked for it, becomes the configuration's store
// items, which the home screen's store banners are shown by.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "vavuzav/payment/PaymentFinishInputFwd.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInputFwd.hpp"

namespace vavuzav::context::global {
class GlobalLogic;
}

namespace vavuzav::context::logic {

class ILogicScene;
class ProcessingDialogManager;

// A child of the root logic, disposed with it.
class PaymentContact final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.PaymentContact";

  // The facade (its player asked at each finish, so a new login's player
  // is the one paid) and the current scene (null before the first).
  using Scene = std::function<ILogicScene*()>;
  PaymentContact(global::GlobalLogic& global, Scene scene);

  // One payment input: a finished purchase or its failure.
  void notifyEvent(const ::vavuzav::payment::PaymentFinishInput& input);
  // The server's answer to the store's item list: its items replace the
  // configuration's store items.
  void itemListInput(const ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput& input);
  // Nothing to step: no store is polled.
  void update() {}
  // The processing dialog belongs to the scene that opened it: it is
  // forgotten when that scene is left.
  void leavingSceneHandler();
  void setProcessingDialogManager(std::shared_ptr<ProcessingDialogManager> manager);
  // Purchases applied since the start (for the run's report and the tests).
  int finished() const noexcept { return finished_; }
  std::string toString() const override { return "[PaymentContact]"; }

 private:
  void closeProcessingDialog();

  global::GlobalLogic& global_;
  Scene scene_;
  std::shared_ptr<ProcessingDialogManager> processingDialogManager_;
  jp::tenu::util::Note note_;
  int finished_ = 0;
};

}  // namespace vavuzav::context::logic

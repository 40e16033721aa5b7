#pragma once
// One mail of the present box over its own copy of the server's record:
// its reward kind, its texts, whether it is new (not opened), received,
// and receivable by the player now. Receiving writes the receipt time into
// the copy only; it does not mark the mail opened.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mail/DailyChallengePointForMail.hpp"
#include "vavuzav/common/data/mail/MailKind.hpp"
#include "vavuzav/common/data/mail/MailReasonLogic.hpp"
#include "vavuzav/common/data/mail/ReceiveHistoryRecordable.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/mail/Mail.hpp"

namespace vavuzav::context::global {
class GlobalLogicForDataLogic;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::mail {

class MailLogic final : public ReceiveHistoryRecordable {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mail.MailLogic";

  // Fails with 2503 (no reason texts), 2504 (no reward kind) or the time
  // parser's 7100 for a malformed receive time.
  MailLogic(const remote::mail::Mail& record, context::global::GlobalLogicForDataLogic& globalLogic,
            std::shared_ptr<DailyChallengePointForMail> dailyChallengePoints);

  void receive(time::AppTime time);
  void open() { isOpened = true; }
  bool isNew() const override { return !isOpened; }
  bool hasReceived() const override { return get_receiveDate().isSome(); }
  const std::string& get_subject() const override { return reason.get_subject(); }
  const std::string& get_description() const override { return reason.get_description(); }
  // An empty limit text that is present is malformed (7100); only an
  // absent one means no limit.
  lang::Option<time::AppTime> get_rewardLimitTime() const override;
  lang::Option<time::AppTime> get_receiveDate() const override;
  lang::Int get_number() const override { return data.number; }
  time::AppTime get_createDate() const override;
  lang::Int get_id() const { return data.id.value; }
  const MailKind& get_kind() const { return kind; }

  // Sellable trade items (category 6) may be received above their maximum.
  bool canReceiveItemEvenIfOverflow(lang::Int itemId) const;
  // Not yet received and within the cap of its kind; the reward limit
  // time plays no part (the server decides expiry).
  bool canBeReceived(const player::PlayerLogic& player) const;

  remote::mail::Mail data;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  context::global::GlobalLogicForDataLogic& globalLogic;
  std::shared_ptr<DailyChallengePointForMail> dailyChallengePoints;
  bool isOpened;
  MailReasonLogic reason;
  MailKind kind;
};

}  // namespace vavuzav::common::data::mail

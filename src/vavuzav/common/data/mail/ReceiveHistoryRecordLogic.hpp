/*
 * Presents a remote history record through the interface that mails share. The constructor copies
 * the record and works out its texts and kind, and the getters answer from those members without
 * changing them.
 */
#pragma once
// One entry of the receive history: always received and never new, with
// no limit; received when it was made.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mail/MailKind.hpp"
#include "vavuzav/common/data/mail/MailReasonLogic.hpp"
#include "vavuzav/common/data/mail/ReceiveHistoryRecordable.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveRecord.hpp"

namespace vavuzav::common::data::mail {

class ReceiveHistoryRecordLogic final : public ReceiveHistoryRecordable {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mail.ReceiveHistoryRecordLogic";

  // Copies the record, so the reference need not outlive the call, but shares ownership of the
  // assets.
  ReceiveHistoryRecordLogic(const remote::history::receive::HistoryReceiveRecord& record,
                            std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  bool isNew() const override { return false; }
  bool hasReceived() const override { return true; }
  const std::string& get_subject() const override { return reason.get_subject(); }
  const std::string& get_description() const override { return reason.get_description(); }
  lang::Option<time::AppTime> get_rewardLimitTime() const override { return lang::None; }
  lang::Option<time::AppTime> get_receiveDate() const override { return lang::Some(get_createDate()); }
  lang::Int get_number() const override { return data.number; }
  time::AppTime get_createDate() const override;
  // Not part of the interface, so callers need this concrete type to ask for the kind.
  const MailKind& get_kind() const { return kind; }

  // Members are initialized in this order, and reason and kind are built from data and
  // logicAssets, so these two must stay above them.
  remote::history::receive::HistoryReceiveRecord data;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  MailReasonLogic reason;
  MailKind kind;
};

}  // namespace vavuzav::common::data::mail

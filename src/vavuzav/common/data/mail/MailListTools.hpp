#pragma once
// The present box and the receive history from the server's lists. The
// lists are outside input: only their first MAX_LISTED entries are built,
// and an entry whose type names no reward kind (ClientError 2504) is left
// out with a log line rather than failing the whole list.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/mail/DailyChallengePointForMail.hpp"
#include "vavuzav/common/data/mail/MailLogic.hpp"
#include "vavuzav/common/data/mail/ReceiveHistoryRecordLogic.hpp"

namespace vavuzav::common::data::mail {

struct MailListTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mail.MailListTools";
  static constexpr std::size_t MAX_LISTED = 1000;

  static std::vector<std::shared_ptr<MailLogic>> buildMails(
      const std::vector<remote::mail::Mail>& records, context::global::GlobalLogicForDataLogic& globalLogic,
      const std::shared_ptr<DailyChallengePointForMail>& dailyChallengePoints);
  static std::vector<std::shared_ptr<ReceiveHistoryRecordLogic>> buildHistory(
      const std::vector<remote::history::receive::HistoryReceiveRecord>& records,
      const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets);
};

}  // namespace vavuzav::common::data::mail

/*
 * Builds a history entry from its remote record, resolving the reason texts and the mail kind once
 * at construction, while the creation date is converted anew on each call.
 */
#include "vavuzav/common/data/mail/ReceiveHistoryRecordLogic.hpp"

#include <utility>

#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"

namespace vavuzav::common::data::mail {

// reason takes the logicAssets member because assets has been moved from by then.
ReceiveHistoryRecordLogic::ReceiveHistoryRecordLogic(const remote::history::receive::HistoryReceiveRecord& record,
                                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : data(record),
      logicAssets(std::move(assets)),
      reason(data.reason_id.value, data.subject, data.description, logicAssets),
      kind(MailTools::resolveKind(data.type.value, data.type_id.map([](const auto& v) { return v.value; }))) {}

time::AppTime ReceiveHistoryRecordLogic::get_createDate() const {
  return time::JapanStandardTimeString::toAppTime(data.create_time);
}

}  // namespace vavuzav::common::data::mail

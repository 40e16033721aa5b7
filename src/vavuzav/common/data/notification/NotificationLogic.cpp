/*
 * Fetches one notification's row at construction and answers from it afterwards, converting the
 * delay on each call.
 */
#include "vavuzav/common/data/notification/NotificationLogic.hpp"

#include <utility>

#include "vavuzav/common/data/notification/NotificationTables.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::notification {

// values_ has to be declared after logicAssets_: its initializer reads the member, as the
// parameter has already been moved from.
NotificationLogic::NotificationLogic(lang::Int id,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id_(id),
      logicAssets_(std::move(logicAssets)),
      values_(logicAssets_->getMasterTable<NotificationTable>()->get_data().get(id)) {}

lang::Int NotificationLogic::get_delayMsec() const { return math::tolerantTrunc(values_->delay_minute * 60 * 1000); }

}  // namespace vavuzav::common::data::notification

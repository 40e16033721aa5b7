#pragma once
// One local notification the client can schedule: its text, group and
// delay, from its row (looked up when built: 8601 for an id the table
// lacks).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/notification/NotificationPeek.hpp"
#include "vavuzav/common/data/notification/NotificationValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::notification {

class NotificationLogic final : public NotificationPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.notification.NotificationLogic";

  NotificationLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_id() const noexcept { return id_; }
  const std::string& get_stringId() const override { return values_->string_id; }
  const std::string& get_message() const override { return values_->message; }
  lang::Int get_groupId() const override { return values_->group_id; }
  // The delay in minutes as whole milliseconds, by the tolerant truncation:
  // 4.1 minutes are 246,000 ms, though the product falls just short.
  lang::Int get_delayMsec() const override;

 private:
  lang::Int id_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<const NotificationValues> values_;
};

}  // namespace vavuzav::common::data::notification

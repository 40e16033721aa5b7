#pragma once
// What the invitation system offers its parts (the held invitation): the
// time, whether an invitation may be taken, the log entries and score
// actions, the expiry and decline counts and the pauses, the log lines.
#include <string>
#include <string_view>

#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/attention/data/AttentionLogKind.hpp"
#include "vavuzav/context/attention/data/AttentionScoreActionKind.hpp"

namespace vavuzav::remote::multiBattleQuest {
struct SelectedRoom;
}

namespace vavuzav::context::attention {

class AttentionSystemLogicForSubSystem {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.AttentionSystemLogicForSubSystem";

  virtual ~AttentionSystemLogicForSubSystem() = default;
  virtual ::vavuzav::common::time::AppTime getTime() = 0;
  virtual bool canReciveAttentionByPolling() = 0;
  virtual void storeAttentionLog(data::AttentionLogKind kind, const ::vavuzav::remote::multiBattleQuest::SelectedRoom& room,
                                 const std::string& key) = 0;
  virtual void sendScoreAction(data::AttentionScoreActionKind kind) = 0;
  // One more expiry in a row; pauses the system at the configured limit.
  virtual void checkExpireLimit() = 0;
  // One more decline; pauses the system for the many-declines pause or the
  // finished-invitation pause.
  virtual void checkDeclineLimit() = 0;
  virtual void resetCountExpire() = 0;
  virtual void startFinishAttentionCooldown() = 0;
  virtual void startDisconnectCooldown(bool intentional) = 0;
  virtual void log(const std::string& text) = 0;
  // Whether a log line is shown or listened to: a caller whose line is
  // costly to build (a record's text form) builds it only then.
  virtual bool logging() { return true; }

 protected:
  AttentionSystemLogicForSubSystem() = default;
  AttentionSystemLogicForSubSystem(const AttentionSystemLogicForSubSystem&) = default;
  AttentionSystemLogicForSubSystem& operator=(const AttentionSystemLogicForSubSystem&) = default;
};

}  // namespace vavuzav::context::attention

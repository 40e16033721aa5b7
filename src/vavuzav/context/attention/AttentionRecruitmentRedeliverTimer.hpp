#pragma once
// Shares the player's own room with random players again while it waits
// for mates: once at the start, then every configured interval while the
// connection is up and fewer than three mates are in, up to the configured
// number of shares. A NaN interval (no server block yet) never re-shares and
// a limit of 0 allows no share at all.
#include <limits>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"

namespace vavuzav::common::time {
class AppTimeProvider;
}
namespace vavuzav::common::data::attention::config {
class AttentionConfigLogic;
}
namespace vavuzav::context::remote {
class RemoteForAttentionLogic;
}

namespace vavuzav::context::attention {

class CooperationRoomSocketContact;

class AttentionRecruitmentRedeliverTimer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.AttentionRecruitmentRedeliverTimer";
  // A room with this many mates is full enough: no re-share.
  static constexpr lang::Int MATES_ENOUGH = 3;

  struct TargetRoomInfo {
    ::vavuzav::common::data::quest::id::MultiQuestIdKind questId;
    std::string roomNumber;
  };

  AttentionRecruitmentRedeliverTimer(::vavuzav::common::time::AppTimeProvider& globalLogic, ::vavuzav::context::remote::RemoteForAttentionLogic& remote,
                                     const CooperationRoomSocketContact& cooperationRoomSocketContact,
                                     ::vavuzav::common::data::attention::config::AttentionConfigLogic& config);

  void start(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& questId, const std::string& roomNumber);
  void stop();
  void update();
  // One share now, without any test.
  void startRecruit(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& questId, const std::string& roomNumber);
  bool isReachDeliverLimit() const;

  lang::Int get_recruitCount() const { return recruitCount; }

 private:
  ::vavuzav::common::time::AppTimeProvider& globalLogic;
  ::vavuzav::context::remote::RemoteForAttentionLogic& remote;
  const CooperationRoomSocketContact& cooperationRoomSocketContact;
  ::vavuzav::common::data::attention::config::AttentionConfigLogic& config;
  lang::Option<TargetRoomInfo> targetRoomInfo;
  lang::Int recruitCount = 0;
  double previousDeliverTime = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace vavuzav::context::attention

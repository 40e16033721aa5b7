/*
 * Keeps one target room together with a share count and the time of the last share. start()
 * records the room, resets the count and makes the first share through startRecruit(), which
 * stamps both values. Repeated update() calls pass a row of guards before sharing the same room
 * again, and stop() clears the room, which silences update(). Limit and interval are asked from
 * the configuration at each test, not kept here.
 */
#include "vavuzav/context/attention/AttentionRecruitmentRedeliverTimer.hpp"

#include <vector>

#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/cooperation/RoomShareType.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"
#include "vavuzav/context/remote/RemoteForAttentionLogic.hpp"

namespace vavuzav::context::attention {

using ::vavuzav::common::data::quest::id::MultiQuestIdKind;
using ::vavuzav::common::data::cooperation::RoomShareType;

AttentionRecruitmentRedeliverTimer::AttentionRecruitmentRedeliverTimer(
    ::vavuzav::common::time::AppTimeProvider& globalLogic_, ::vavuzav::context::remote::RemoteForAttentionLogic& remote_,
    const CooperationRoomSocketContact& cooperationRoomSocketContact_,
    ::vavuzav::common::data::attention::config::AttentionConfigLogic& config_)
    : globalLogic(globalLogic_), remote(remote_), cooperationRoomSocketContact(cooperationRoomSocketContact_), config(config_) {}

void AttentionRecruitmentRedeliverTimer::startRecruit(const MultiQuestIdKind& questId, const std::string& roomNumber) {
  // Only random players: the other audiences are shared with by the room scene.
  remote.multiBattleQuestShareRoom(questId, roomNumber, std::vector<lang::Int>{RoomShareType::Random.value});
  // The first share counts too: with a limit of 3, start() shares once and update() at most twice
  // more.
  ++recruitCount;
  previousDeliverTime = globalLogic.getTime().ms();
}

bool AttentionRecruitmentRedeliverTimer::isReachDeliverLimit() const {
  return config.getRecruitmentRedeliverLimit() <= recruitCount;
}

void AttentionRecruitmentRedeliverTimer::start(const MultiQuestIdKind& questId, const std::string& roomNumber) {
  // Stored even when the limit blocks the first share, so update() has a room to test from now on.
  targetRoomInfo = lang::Some(TargetRoomInfo{questId, roomNumber});
  recruitCount = 0;
  if (!isReachDeliverLimit()) startRecruit(questId, roomNumber);
}

void AttentionRecruitmentRedeliverTimer::stop() {
  targetRoomInfo = lang::None;
  recruitCount = 0;
}

void AttentionRecruitmentRedeliverTimer::update() {
  // With no room set, after stop() or before the first start(), nothing below may run:
  // targetRoomInfo.get() further down needs a value.
  if (targetRoomInfo.isNone()) return;
  if (isReachDeliverLimit()) return;
  if (!cooperationRoomSocketContact.isConnecting()) return;
  if (cooperationRoomSocketContact.currentMatesCount() >= MATES_ENOUGH) return;
  // A NaN interval fails this comparison, so no re-share before a server block.
  if (!(config.getRecruitmentRedeliverInterval() <= globalLogic.getTime().ms() - previousDeliverTime)) return;
  // Copied: the share must not read a room that a call back could replace.
  const TargetRoomInfo room = targetRoomInfo.get();
  startRecruit(room.questId, room.roomNumber);
}

}  // namespace vavuzav::context::attention

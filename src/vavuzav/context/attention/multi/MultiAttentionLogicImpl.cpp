/*
 * Runs the life of the single co-op invitation held in the store's `multi` slot. receive() or
 * restoreRoom() fills the slot, open() and enter() advance its state, and update(), decline(),
 * finish() or disconnect() empties it. The methods that end an invitation first copy it, then
 * clear the slot, and only then report to the system, which counts expiries and declines and
 * starts the pauses. While isDisableExpired is set, update() lets nothing expire.
 */
#include "vavuzav/context/attention/multi/MultiAttentionLogicImpl.hpp"

#include <utility>

#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForSubSystem.hpp"
#include "vavuzav/context/attention/common/AttentionLogicTools.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/online/room/CooperationRoomConnectionConfig.hpp"

namespace vavuzav::context::attention::multi {

namespace {

using ::vavuzav::common::data::attention::key::AttentionKey;
using ::vavuzav::common::data::cooperation::RoomEstablisherInfo;
using ::vavuzav::common::time::AppTime;
using ::vavuzav::remote::multiBattleQuest::SelectedRoom;
using data::AttentionLogKind;
using data::AttentionScoreActionKind;
using data::MultiAttentionInfo;
using data::MultiAttentionState;
using Reason = ::vavuzav::online::room::CooperationRoomConnectionReason;

// The lines that carry an invitation's text form, built only when a line
// is shown or listened to (the text form of a whole record is costly).
void logWith(AttentionSystemLogicForSubSystem& to, std::string_view text, const MultiAttentionInfo& info) {
  // The text passed in brings the opening bracket; only the closing one is added here.
  if (to.logging()) to.log(std::string(text) + lang::show(info) + ")");
}
void logChange(AttentionSystemLogicForSubSystem& to, std::string_view text, const MultiAttentionInfo& before,
               const MultiAttentionInfo& after) {
  if (to.logging()) to.log(std::string(text) + lang::show(before) + " → " + lang::show(after) + ")");
}

// Sets every field of `info` to a received invitation's, assigned in place:
// the strings keep the storage they have (an invitation may come every
// check, and the held one is overwritten by the next).
void fill(MultiAttentionInfo& info, const AttentionKey& key, const SelectedRoom& room,
          const RoomEstablisherInfo& establisher, AppTime expireTime, AppTime hostEntryTime) {
  // A field added to the record stops the build here. Without that, an overwritten invitation
  // would keep the old one's value in the new field.
  static_assert(MultiAttentionInfo::kFieldNames.size() == 6, "fill() sets every field of the invitation");
  info.key = key;
  info.room = room;
  info.establisher = establisher;
  info.expireTime = expireTime;
  info.state = MultiAttentionState::Unopened;
  info.hostEntryTime = hostEntryTime;
}

MultiAttentionInfo received(const AttentionKey& key, const SelectedRoom& room, const RoomEstablisherInfo& establisher,
                            AppTime expireTime, AppTime hostEntryTime) {
  MultiAttentionInfo info;
  fill(info, key, room, establisher, expireTime, hostEntryTime);
  return info;
}

}  // namespace

// The system is an abstract class, so it is held by reference and must outlive this object.
MultiAttentionLogicImpl::MultiAttentionLogicImpl(data::AttentionStore& logicStatus_,
                                                 AttentionSystemLogicForSubSystem& attentionSystem_)
    : logicStatus(logicStatus_), attentionSystem(attentionSystem_) {}

// The reference points into the store and ends with clear(), so a method that clears takes a copy
// first. Throws NO_ATTENTION when nothing is held.
const MultiAttentionInfo& MultiAttentionLogicImpl::getAttentionInfo() const {
  if (logicStatus.multi.isNone()) throw error::ClientError(NO_ATTENTION, "无多人关注下无法获取关注数据。");
  return logicStatus.multi.get();
}

// Works on a copy, so the caller still has the earlier record for its before-and-after log line.
MultiAttentionInfo MultiAttentionLogicImpl::changeState(const MultiAttentionInfo& info, MultiAttentionState state) {
  MultiAttentionInfo next = info;
  next.state = state;
  return next;
}

void MultiAttentionLogicImpl::clear() { logicStatus.multi = lang::None; }

bool MultiAttentionLogicImpl::hasAttention() const { return logicStatus.multi.isSome(); }

bool MultiAttentionLogicImpl::isKeyEqual(const std::string& key) const {
  return common::AttentionLogicTools::isKeyEqual(*this, key);
}

// True for an entered invitation as well as an opened one; throws when none is held, unlike
// isViewable().
bool MultiAttentionLogicImpl::isOpened() const { return getAttentionInfo().state != MultiAttentionState::Unopened; }

bool MultiAttentionLogicImpl::isViewable() const {
  return hasAttention() && logicStatus.multi.get().state != MultiAttentionState::Participate;
}

// The reward is decided by the host's entry time, not by when this player received, opened or
// entered the invitation.
AppTime MultiAttentionLogicImpl::getTimeToDecideReward() const { return getAttentionInfo().hostEntryTime; }

::vavuzav::common::data::quest::id::QuestIdGroupKind MultiAttentionLogicImpl::getQuestId() const {
  using Group = ::vavuzav::common::data::quest::id::QuestIdGroupKind;
  return Group{Group::Multi{getAttentionInfo().room.multiQuestId}};
}

std::string MultiAttentionLogicImpl::getKey() const { return getAttentionInfo().key.value; }
SelectedRoom MultiAttentionLogicImpl::getRoom() const { return getAttentionInfo().room; }
RoomEstablisherInfo MultiAttentionLogicImpl::getRoomEstablisher() const { return getAttentionInfo().establisher; }
AppTime MultiAttentionLogicImpl::getHostEntryTime() const { return getAttentionInfo().hostEntryTime; }

void MultiAttentionLogicImpl::receive(const AttentionKey& key, const SelectedRoom& room,
                                      const RoomEstablisherInfo& establisher, AppTime expireTime, AppTime hostEntryTime) {
  // A refused invitation is logged as expired although it was never held. It sends no score action
  // and does not add to the expiry count.
  if (!attentionSystem.canReciveAttentionByPolling()) {
    attentionSystem.storeAttentionLog(AttentionLogKind::Expire, room, key.value);
    if (attentionSystem.logging()) {
      attentionSystem.log("マルチアテンションの受け取りを試みましたが受け取れない状態なので無視されました info: " +
                          lang::show(received(key, room, establisher, expireTime, hostEntryTime)));
    }
    return;
  }
  if (logicStatus.multi.isSome()) {
    MultiAttentionInfo& held = logicStatus.multi.get();
    // Only an unopened invitation may be replaced. One that is opened or entered stays, and the
    // newcomer is dropped without a log entry.
    if (held.state != MultiAttentionState::Unopened) {
      // Checked here although logWith() checks too: its argument would otherwise be built before
      // the call, even with nobody listening.
      if (attentionSystem.logging()) {
        logWith(attentionSystem, "マルチアテンションを受信しましたが、他のアテンションが有効なため無視しました(",
                received(key, room, establisher, expireTime, hostEntryTime));
      }
      return;
    }
    // The replaced one is kept only for the line that shows it.
    if (attentionSystem.logging()) {
      const MultiAttentionInfo before = held;
      fill(held, key, room, establisher, expireTime, hostEntryTime);
      logChange(attentionSystem, "未開封のマルチアテンションを上書きしました(", before, held);
    } else {
      fill(held, key, room, establisher, expireTime, hostEntryTime);
    }
  } else {
    logicStatus.multi = lang::Some(received(key, room, establisher, expireTime, hostEntryTime));
    logWith(attentionSystem, "マルチアテンションを受け取りました(", logicStatus.multi.get());
  }
  // Reached by both a first invitation and one written over an unopened one, so each gets its own
  // Receive entry.
  const MultiAttentionInfo& held = logicStatus.multi.get();
  attentionSystem.storeAttentionLog(AttentionLogKind::Receive, held.room, held.key.value);
}

void MultiAttentionLogicImpl::open() {
  // A copy, because the slot is assigned below and the log line needs the earlier state.
  const MultiAttentionInfo before = getAttentionInfo();
  if (before.state != MultiAttentionState::Unopened) {
    logWith(attentionSystem, "マルチアテンションの開封通知がありましたが、すでに開封済みのため無視します(", before);
    return;
  }
  const MultiAttentionInfo next = changeState(before, MultiAttentionState::Opened);
  logicStatus.multi = lang::Some(next);
  logChange(attentionSystem, "マルチアテンションを開封しました(", before, next);
  attentionSystem.storeAttentionLog(AttentionLogKind::Open, next.room, next.key.value);
}

void MultiAttentionLogicImpl::enter() {
  const MultiAttentionInfo before = getAttentionInfo();
  // Entering again changes no state and leaves the expiry count alone. Otherwise an unopened
  // invitation is accepted too, so open() need not come first.
  if (before.state == MultiAttentionState::Participate) {
    logWith(attentionSystem, "ルームに入り直しました。(", before);
  } else {
    const MultiAttentionInfo next = changeState(before, MultiAttentionState::Participate);
    logicStatus.multi = lang::Some(next);
    // Taking part breaks the run of expiries that checkExpireLimit() counts towards a pause.
    attentionSystem.resetCountExpire();
    logChange(attentionSystem, "マルチアテンションからルームに参加しました。(", before, next);
  }
  // Lifts the hold on expiry on both paths, so it cannot carry over to a later invitation.
  isDisableExpired = false;
}

void MultiAttentionLogicImpl::update(AppTime now) {
  if (logicStatus.multi.isNone() || isDisableExpired) return;
  // Read in place on every tick; copied only when it expires (clearing
  // ends the held one).
  const MultiAttentionInfo& current = logicStatus.multi.get();
  // Once entered, an invitation does not expire by time. restoreRoom() relies on this, as it sets
  // an expiry time that is already due.
  if (current.state == MultiAttentionState::Participate) return;
  // Expired only once the time is strictly later.
  if (now.ms() <= current.expireTime.ms()) return;
  // With an expiry time of 5000 ms, a tick at 5000 returns above and one at 5001 arrives here.
  const MultiAttentionInfo held = current;
  attentionSystem.storeAttentionLog(AttentionLogKind::Expire, held.room, held.key.value);
  clear();
  logWith(attentionSystem, "期限切れのマルチアテンションが自然消滅しました。(", held);
  attentionSystem.sendScoreAction(AttentionScoreActionKind::Expire);
  // With a limit of 3 and no reset in between, the third expiry pauses the system and sets the
  // count back to 0.
  attentionSystem.checkExpireLimit();
}

void MultiAttentionLogicImpl::decline() {
  const MultiAttentionInfo held = getAttentionInfo();
  clear();
  logWith(attentionSystem, "マルチアテンションを辞退しました。(", held);
  attentionSystem.sendScoreAction(AttentionScoreActionKind::Decline);
  // Starts the pause itself: the long one at the decline limit, otherwise the same one finish()
  // starts. So no cooldown is started here.
  attentionSystem.checkDeclineLimit();
}

// An ordinary end: it sends no score action and starts only the finish cooldown.
void MultiAttentionLogicImpl::finish() {
  const MultiAttentionInfo held = getAttentionInfo();
  clear();
  logWith(attentionSystem, "マルチアテンションが終了しました。(", held);
  attentionSystem.startFinishAttentionCooldown();
}

void MultiAttentionLogicImpl::disconnect(bool intentional) {
  const MultiAttentionInfo held = getAttentionInfo();
  clear();
  logWith(attentionSystem, "マルチアテンションから参加中のルーム/バトルとの接続が切れました。(", held);
  // Only an intentional break is reported as conduct; the cooldown starts either way and is told
  // which case it was.
  if (intentional) attentionSystem.sendScoreAction(AttentionScoreActionKind::Disconnect);
  attentionSystem.startDisconnectCooldown(intentional);
  isDisableExpired = false;
}

void MultiAttentionLogicImpl::roomConnectionFailed(Reason reason) {
  // Both branches go through disconnect(), so an invitation must be held or it throws. A failed
  // first entry passes false and sends no score action; any other reason passes true and is
  // reported as a Disconnect.
  if (reason == Reason::Select) {
    attentionSystem.log("アテンションからルームへの参加に失敗しました。");
    disconnect(false);
  } else {
    attentionSystem.log("アテンションのルームへの再接続に失敗しました。通信切断として処理します。");
    disconnect(true);
  }
  isDisableExpired = false;
}

// Reports the neglect only; the invitation stays held and its state is unchanged.
void MultiAttentionLogicImpl::forceReadyInRoom() {
  attentionSystem.log("マルチアテンションから参加中のルームで放置により強制準備完了になりました。");
  attentionSystem.sendScoreAction(AttentionScoreActionKind::Neglect);
}

void MultiAttentionLogicImpl::restoreRoom(const ::vavuzav::online::room::CooperationRoomConnectionConfig& settings) {
  // Both checks come before the slot is touched, so a failed restore leaves whatever was held as
  // it was.
  if (settings.attentionKey.isNone()) throw error::ClientError(NOT_RESTORABLE, "无法复原未关注的房间情报。");
  if (settings.establisherFollowState.isNone()) {
    throw error::ClientError(NOT_RESTORABLE, "未能获得establisherFollowState。");
  }
  MultiAttentionInfo restored;
  restored.key = settings.attentionKey.get();
  restored.room.roomNumber = settings.roomNumber;
  restored.room.roomUrl = settings.roomUrl;
  restored.room.multiQuestId = settings.questId;
  restored.room.establisherFollowState = settings.establisherFollowState.get();
  // The resumed room's establisher is not known: a placeholder.
  restored.establisher.characterId.value = 1;
  restored.establisher.characterEvolutionLevel.value = 0;
  restored.establisher.playerRank.value = 1;
  restored.establisher.playerName = "";
  // No real deadline is available here. The current time will do, because the Participate state
  // set next keeps update() from comparing it.
  restored.expireTime = attentionSystem.getTime();
  restored.state = MultiAttentionState::Participate;
  restored.hostEntryTime = settings.hostEntryTime;
  // Replaces anything already held, with no log line or log entry.
  logicStatus.multi = lang::Some(restored);
}

std::string MultiAttentionLogicImpl::getStateName() const {
  // Answers with a text instead of throwing, so the state can be asked for at any time.
  if (logicStatus.multi.isNone()) return "なし";
  const MultiAttentionInfo& held = logicStatus.multi.get();
  // Starts from the entered state's text, which the two checks below replace. An opened invitation
  // with key K1 and room 123 reads "開封済(key = K1, roomNo = 123)".
  std::string_view name = "参加中(key = ";
  if (held.state == MultiAttentionState::Unopened) name = "未開封(key = ";
  if (held.state == MultiAttentionState::Opened) name = "開封済(key = ";
  return std::string(name) + held.key.value + ", roomNo = " + held.room.roomNumber.value + ")";
}

}  // namespace vavuzav::context::attention::multi

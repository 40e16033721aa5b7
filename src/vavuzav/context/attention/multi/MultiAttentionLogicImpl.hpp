#pragma once
// The held co-op invitation over the invitation store of the logic status:
// at most one record, in state Unopened, Opened or Participate. A change of
// state stores a new record; the former one is never changed in place. Only
// the suspension of expiry is the object's own.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/context/attention/data/MultiAttentionInfo.hpp"
#include "vavuzav/context/attention/data/MultiAttentionState.hpp"
#include "vavuzav/context/attention/multi/MultiAttentionLogic.hpp"

namespace vavuzav::online::room {
struct CooperationRoomConnectionConfig;
}

namespace vavuzav::context::attention::data {
struct AttentionStore;
}

namespace vavuzav::context::attention {
class AttentionSystemLogicForSubSystem;
}

namespace vavuzav::context::attention::multi {

class MultiAttentionLogicImpl final : public MultiAttentionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.multi.MultiAttentionLogicImpl";
  // The ClientError codes: no invitation held; a room without the
  // invitation facts cannot be restored.
  static constexpr lang::Int NO_ATTENTION = 6902;
  static constexpr lang::Int NOT_RESTORABLE = 6904;

  MultiAttentionLogicImpl(data::AttentionStore& logicStatus, AttentionSystemLogicForSubSystem& attentionSystem);

  void setDisableExpired(bool disable) override { isDisableExpired = disable; }
  bool isOpened() const override;
  bool isMulti() const override { return true; }
  bool isKeyEqual(const std::string& key) const override;
  bool hasAttention() const override;
  ::vavuzav::common::time::AppTime getTimeToDecideReward() const override;
  ::vavuzav::common::data::quest::id::QuestIdGroupKind getQuestId() const override;
  std::string getKey() const override;

  void roomConnectionFailed(::vavuzav::online::room::CooperationRoomConnectionReason reason) override;
  void open() override;
  void enter() override;
  void decline() override;
  void finish() override;
  void disconnect(bool intentional) override;
  void forceReadyInRoom() override;
  ::vavuzav::remote::multiBattleQuest::SelectedRoom getRoom() const override;
  ::vavuzav::common::data::cooperation::RoomEstablisherInfo getRoomEstablisher() const override;
  ::vavuzav::common::time::AppTime getHostEntryTime() const override;

  // The expiry check of the invitation system's tick, at the tick's time.
  void update(::vavuzav::common::time::AppTime now);
  void receive(const ::vavuzav::common::data::attention::key::AttentionKey& key,
               const ::vavuzav::remote::multiBattleQuest::SelectedRoom& room,
               const ::vavuzav::common::data::cooperation::RoomEstablisherInfo& establisher,
               ::vavuzav::common::time::AppTime expireTime, ::vavuzav::common::time::AppTime hostEntryTime);
  // Rebuilds the held invitation, in Participate, for a resumed room.
  void restoreRoom(const ::vavuzav::online::room::CooperationRoomConnectionConfig& settings);
  // Held and not yet joined.
  bool isViewable() const;
  // "未開封(key = k, roomNo = n)" and so on; "なし" when none is held.
  std::string getStateName() const;
  // The held record; none held raises NO_ATTENTION.
  const data::MultiAttentionInfo& getAttentionInfo() const;
  static data::MultiAttentionInfo changeState(const data::MultiAttentionInfo& info, data::MultiAttentionState state);

  bool get_isDisableExpired() const { return isDisableExpired; }

 private:
  void clear();

  data::AttentionStore& logicStatus;
  AttentionSystemLogicForSubSystem& attentionSystem;
  bool isDisableExpired = false;
};

}  // namespace vavuzav::context::attention::multi

/*
 * Extends the general invitation with the steps of a co-op one. In MultiAttentionLogicImpl it goes
 * from unopened through open() and enter(), and decline(), finish() or disconnect() empties it,
 * after which the getters throw until another is received or restored.
 */
#pragma once
// What a held co-op invitation answers besides: the player's moves on it
// and its room.
#include <string_view>

#include "vavuzav/common/data/cooperation/RoomEstablisherInfo.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/attention/common/AttentionLogic.hpp"
#include "vavuzav/online/room/CooperationRoomConnectionReason.hpp"
#include "vavuzav/remote/multiBattleQuest/SelectedRoom.hpp"

namespace vavuzav::context::attention::multi {

class MultiAttentionLogic : public common::AttentionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.multi.MultiAttentionLogic";

  // The reason decides how the failure is treated: a failed first entry is milder than a failed
  // return to the room.
  virtual void roomConnectionFailed(::vavuzav::online::room::CooperationRoomConnectionReason reason) = 0;
  virtual void open() = 0;
  virtual void enter() = 0;
  virtual void decline() = 0;
  virtual void finish() = 0;
  virtual void disconnect(bool intentional) = 0;
  virtual void forceReadyInRoom() = 0;
  // Returned by value, so the caller's copy stays usable after the invitation is cleared.
  virtual ::vavuzav::remote::multiBattleQuest::SelectedRoom getRoom() const = 0;
  virtual ::vavuzav::common::data::cooperation::RoomEstablisherInfo getRoomEstablisher() const = 0;
  virtual ::vavuzav::common::time::AppTime getHostEntryTime() const = 0;
};

}  // namespace vavuzav::context::attention::multi

/*
 * Queues socket inputs in the shared logic status and ends connections there. Neither contact
 * keeps connection state of its own: whether the optional in the status holds a value is the sole
 * test of a held connection. Inputs are appended in order of arrival, and setting the optional to
 * None drops the connection together with the inputs still waiting in it.
 */
#include "vavuzav/context/logic/SocketContacts.hpp"

#include <string>
#include <utility>

#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/online/battle/message/BattleSocketInput.hpp"
#include "vavuzav/online/room/CooperationRoomSocketInput.hpp"

namespace vavuzav::context::logic {

namespace {

using common::data::scene::SceneKind;

// The input's index picks its name from the type's kConstructors table, so the table must be in
// the order of the alternatives.
std::string constructorOf(const auto& input) {
  return std::string(std::remove_cvref_t<decltype(input)>::kConstructors[input.index()]);
}

}  // namespace

CooperationRoomSocketContactImpl::CooperationRoomSocketContactImpl(std::shared_ptr<reproduce::LogicStatus> status)
    : status_(std::move(status)), note_({NoteTag::Socket}) {}

bool CooperationRoomSocketContactImpl::isConnecting() const { return status_->cooperationRoomStatus.isSome(); }

void CooperationRoomSocketContactImpl::socketInput(const ::vavuzav::online::room::CooperationRoomSocketInput& input) {
  using In = ::vavuzav::online::room::CooperationRoomSocketInput;
  // A reference into the shared status, so assigning None below clears it for every holder of that
  // status.
  auto& room = status_->cooperationRoomStatus;
  if (room.isNone()) {
    note_.log("room socket input refused: no room connection is held: " + constructorOf(input));
    return;
  }
  // Error and Denied are not queued: they end the connection, and later inputs are refused above.
  if (input.is<In::Error>() || input.is<In::Denied>()) {
    note_.log("room connection ended: " + constructorOf(input));
    room = lang::None;
    return;
  }
  room.get().commands.value.push_back(input);
}

// A null next scene counts as one that plays over no connection, so the room is closed.
void CooperationRoomSocketContactImpl::leavingSceneHandler(const SceneKind* next) {
  if (status_->cooperationRoomStatus.isNone()) return;
  // The room's scene and the co-op battle started from it play over the
  // room's connection.
  if (next != nullptr && (next->is<SceneKind::MultiBattleRoom>() || next->is<SceneKind::Battle>())) return;
  note_.log("room connection closed: its scene is left");
  status_->cooperationRoomStatus = lang::None;
}

BattleSocketContact::BattleSocketContact(std::shared_ptr<reproduce::LogicStatus> status)
    : status_(std::move(status)), note_({NoteTag::Socket}) {}

void BattleSocketContact::socketInput(const ::vavuzav::online::battle::message::BattleSocketInput& input) {
  using In = ::vavuzav::online::battle::message::BattleSocketInput;
  auto& queue = status_->battleSocketCommandQueue;
  if (queue.isNone()) {
    note_.log("battle socket input refused: no battle connection is held: " + constructorOf(input));
    return;
  }
  if (input.is<In::Error>() || input.is<In::Denied>()) {
    note_.log("battle connection ended: " + constructorOf(input));
    queue = lang::None;
    return;
  }
  queue.get().value.push_back(input);
}

void BattleSocketContact::leavingSceneHandler(const SceneKind* next) {
  if (status_->battleSocketCommandQueue.isNone()) return;
  // Narrower than the room's rule: going from a battle to MultiBattleRoom keeps a held room
  // connection but drops the battle's queue.
  if (next != nullptr && next->is<SceneKind::Battle>()) return;
  note_.log("battle connection closed: its scene is left");
  status_->battleSocketCommandQueue = lang::None;
}

}  // namespace vavuzav::context::logic

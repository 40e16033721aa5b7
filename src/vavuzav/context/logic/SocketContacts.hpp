#pragma once
// The logic side of the two sockets, the co-op room's and the battle's.
// A connection's inputs wait in the logic status (the room's status, the
// battle's command queue) for the scene that plays over the connection,
// so a snapshot carries them; with no connection held in the status an
// input has nowhere to go and is refused with one line. A connection's
// error or refusal ends it (one line, the held status dropped), and so
// does leaving for a scene that plays over no connection. Neither socket
// is opened by this client yet (no scene plays over one), so a held
// connection comes only from a snapshot. Both are children of the root
// logic, disposed with it.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/online/battle/message/BattleSocketInputFwd.hpp"
#include "vavuzav/online/room/CooperationRoomSocketInputFwd.hpp"

namespace vavuzav::context::logic {

class CooperationRoomSocketContactImpl final : public jp::tenu::kabo::core::GearHolderImpl,
                                               public attention::CooperationRoomSocketContact {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.CooperationRoomSocketContactImpl";
  explicit CooperationRoomSocketContactImpl(std::shared_ptr<reproduce::LogicStatus> status);

  void socketInput(const ::vavuzav::online::room::CooperationRoomSocketInput& input);
  // The inputs wait for the room's scene, which takes them when it runs.
  void update() {}
  // The kind the logic leaves for (None: a scene of no kind).
  void leavingSceneHandler(const common::data::scene::SceneKind* next);

  // --- What the invitation system reads.
  bool isConnecting() const override;
  lang::Int currentMatesCount() const override { return 0; }
  std::string toString() const override { return "[CooperationRoomSocketContact]"; }

 private:
  std::shared_ptr<reproduce::LogicStatus> status_;
  jp::tenu::util::Note note_;
};

class BattleSocketContact final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.BattleSocketContact";
  explicit BattleSocketContact(std::shared_ptr<reproduce::LogicStatus> status);

  void socketInput(const ::vavuzav::online::battle::message::BattleSocketInput& input);
  void update() {}
  void leavingSceneHandler(const common::data::scene::SceneKind* next);
  std::string toString() const override { return "[BattleSocketContact]"; }

 private:
  std::shared_ptr<reproduce::LogicStatus> status_;
  jp::tenu::util::Note note_;
};

}  // namespace vavuzav::context::logic

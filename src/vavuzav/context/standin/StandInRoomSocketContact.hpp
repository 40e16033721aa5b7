#pragma once
// The co-op room socket's contact as the invitation system reads it, until
// the room connection is built: the player never holds a room of their own,
// so no connection is up and the room has no mates.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"

namespace vavuzav::context::standin {

class StandInRoomSocketContact final : public attention::CooperationRoomSocketContact {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.StandInRoomSocketContact";

  bool isConnecting() const override { return false; }
  lang::Int currentMatesCount() const override { return 0; }
};

}  // namespace vavuzav::context::standin

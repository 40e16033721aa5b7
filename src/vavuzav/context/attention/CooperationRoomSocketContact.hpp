#pragma once
// What the invitation system reads of the player's own room connection:
// whether it is up and how many mates the room has.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::context::attention {

class CooperationRoomSocketContact {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.CooperationRoomSocketContact";

  virtual ~CooperationRoomSocketContact() = default;
  virtual bool isConnecting() const = 0;
  virtual lang::Int currentMatesCount() const = 0;

 protected:
  CooperationRoomSocketContact() = default;
  CooperationRoomSocketContact(const CooperationRoomSocketContact&) = default;
  CooperationRoomSocketContact& operator=(const CooperationRoomSocketContact&) = default;
};

}  // namespace vavuzav::context::attention

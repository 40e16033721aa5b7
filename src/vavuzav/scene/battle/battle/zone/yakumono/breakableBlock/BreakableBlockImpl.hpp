#pragma once
// The state ids of a breakable block; every field gimmick's animation has
// sequences of these names (MasterConstants::YAKUMONO_REQUIRED_SEQUENCE_NAMES).
#include <string_view>

namespace vavuzav::scene::battle::battle::zone::yakumono::breakableBlock {

struct BreakableBlockImpl {
  static constexpr std::string_view kTypeName =
      "vavuzav.scene.battle.battle.zone.yakumono.breakableBlock.BreakableBlockImpl";
  static constexpr std::string_view STATE_ID_TOUCH = "touch";
  static constexpr std::string_view STATE_ID_OPEN = "open";
  static constexpr std::string_view STATE_ID_CLOSE = "close";
};

}  // namespace vavuzav::scene::battle::battle::zone::yakumono::breakableBlock

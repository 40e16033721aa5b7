#pragma once
// The player as the quest, condition and shop rules read it: the player
// model's read-only face. It holds the questions those rules ask as they
// are built; the quest interfaces take the player by it.
#include <string_view>

namespace vavuzav::common::data::player {

class PlayerPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerPeek";
  virtual ~PlayerPeek() = default;

 protected:
  PlayerPeek() = default;
  PlayerPeek(const PlayerPeek&) = default;
  PlayerPeek& operator=(const PlayerPeek&) = default;
};

}  // namespace vavuzav::common::data::player

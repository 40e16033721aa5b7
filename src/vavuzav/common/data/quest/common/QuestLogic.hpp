#pragma once
// What every quest answers, as the rules outside the quest model ask it.
// The quest model implements it.
#include <string_view>

namespace vavuzav::common::data::player {
class PlayerLogic;
}  // namespace vavuzav::common::data::player

namespace vavuzav::common::data::quest::common {

class QuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestLogic";
  virtual ~QuestLogic() = default;

  // Whether the player has cleared the quest.
  virtual bool isCleared(const player::PlayerLogic& player) const = 0;
};

}  // namespace vavuzav::common::data::quest::common

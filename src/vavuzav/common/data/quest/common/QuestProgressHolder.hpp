#pragma once
// What holds the player's progress record of one quest.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::common {

class QuestProgressHolder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestProgressHolder";
  virtual ~QuestProgressHolder() = default;

  // The player's progress of the quest, none before its first play.
  virtual lang::Option<save::QuestProgress> getProgress(const player::PlayerPeek& player) const = 0;
};

}  // namespace vavuzav::common::data::quest::common

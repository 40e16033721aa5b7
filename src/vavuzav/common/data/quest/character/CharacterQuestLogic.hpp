#pragma once
// A character's episode quest: a quest that names the characters it tells
// of, in the order of its row.
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::quest::character {

class CharacterQuestLogic : public virtual common::QuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.character.CharacterQuestLogic";

  virtual std::vector<master::generated::CharacterId> getTargetCharacterIds() const = 0;
};

}  // namespace vavuzav::common::data::quest::character

#pragma once
// The battle definition the quests' detail factories make, one on every
// request.
#include <string_view>

#include "vavuzav/common/data/quest/battle/BattleQuestBaseImpl.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleQuestLogicImpl final : public BattleQuestBaseImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleQuestLogicImpl";
  using BattleQuestBaseImpl::BattleQuestBaseImpl;
};

}  // namespace vavuzav::common::data::quest::battle

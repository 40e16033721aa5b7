/*
 * Splits off the chapter and joins the two remaining parts, so 1002005 and 7002005 both give "2,5"
 * and count as a match.
 */
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestCompositeIdTools.hpp"

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

std::string BossBattleQuestCompositeIdTools::join(lang::Int id) {
  const auto parts = id::QuestMultipliedIdTools::splitWithStageNode(id);
  return lang::show(parts.second) + "," + lang::show(parts.third);
}

}  // namespace vavuzav::common::data::quest::normal::bossBattle

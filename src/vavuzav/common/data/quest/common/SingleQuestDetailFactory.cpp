/*
 * Unwraps the stored quest values through QuestValuesKindTools, which throws when the quest is of
 * the other kind, and hands the result with the shared asset container to a new detail object.
 * Only the battle logic is also given the quest itself.
 */
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"

#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestLogicImpl.hpp"

namespace vavuzav::common::data::quest::common {

std::shared_ptr<story::StoryQuestLogic> SingleQuestDetailFactory::getStoryDetail() const {
  return std::make_shared<story::StoryQuestLogicImpl>(QuestValuesKindTools::extractStoryQuestValues(valuesKind),
                                                      logicAssets);
}

std::shared_ptr<battle::BattleQuestLogic> SingleQuestDetailFactory::getBattleDetail() const {
  return std::make_shared<battle::BattleQuestLogicImpl>(
      *quest, QuestValuesKindTools::extractBattleQuestValues(valuesKind), logicAssets);
}

}  // namespace vavuzav::common::data::quest::common

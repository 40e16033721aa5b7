/*
 * Answers the two detail requests of a co-op quest from the stored battle values and assets; a
 * story request always ends in the exception.
 */
#include "vavuzav/common/data/quest/common/MultiQuestDetailFactory.hpp"

#include <string>

#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::common {

std::shared_ptr<story::StoryQuestLogic> MultiQuestDetailFactory::getStoryDetail() const {
  throw error::ClientError(NO_STORY_IN_MULTI, std::string("合作战斗中不存在剧情关卡"));
}

std::shared_ptr<battle::BattleQuestLogic> MultiQuestDetailFactory::getBattleDetail() const {
  // This method is const, so battleValues is only read and stays in place for the next call.
  return std::make_shared<battle::BattleQuestLogicImpl>(*quest, BattleQuestKind::Normal{battleValues}, logicAssets);
}

}  // namespace vavuzav::common::data::quest::common

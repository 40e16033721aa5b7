// The scenario list: every scenario the tutorials, the zone actions and the
// story quests of ten tables name, in that order, repeats kept.
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"

#include <string>

#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestStoryScenarios.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vavuzav::common::data::quest::repository::model {

}  // namespace vavuzav::common::data::quest::repository::model

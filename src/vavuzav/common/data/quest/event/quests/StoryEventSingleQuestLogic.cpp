/*
 * Builds a story event's single quest from its table row. The id given to the public constructor
 * selects the row, which the private constructor splits into kind, common and condition columns
 * for OrdinaryQuestBase before storing it whole. The id group and quest label are then read from
 * the stored fields, while story and battle details come from the factory.
 */
#include "vavuzav/common/data/quest/event/quests/StoryEventSingleQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

// The id serves twice: rowOf splits it into event and position, and it is also kept unsplit for
// getIdGroup.
StoryEventSingleQuestLogic::StoryEventSingleQuestLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : StoryEventSingleQuestLogic(rowOf<StoryEventSingleQuestTable>(*logicAssets, id_), id_, std::move(questRepository),
                                 logicAssets) {}

// The factory receives *this before values and id are initialised, so its constructor must not
// read them. Moving row any earlier would also empty the columns that the base still needs.
StoryEventSingleQuestLogic::StoryEventSingleQuestLogic(
    StoryEventSingleQuestValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromNormalQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromNormalQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

id::QuestIdGroupKind StoryEventSingleQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::StoryEvent{{id}}};
}

// No number is worked out from the id; the label is the row's own text.
std::string StoryEventSingleQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> StoryEventSingleQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> StoryEventSingleQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::event::quests

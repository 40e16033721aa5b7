/*
 * Builds a world story event's single-play quest from its row. The public constructor looks the
 * row up by composite id; the private one derives the base's kind, columns and detail factory from
 * it, then keeps row and id. Later calls read those constant fields or forward to the factory, so
 * the table is not searched again for the row.
 */
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventSingleQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

// WorldStoryEventQuestTable must be named here, not the boss battle table, which is keyed the same
// way and would accept the same id.
WorldStoryEventSingleQuestLogic::WorldStoryEventSingleQuestLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : WorldStoryEventSingleQuestLogic(rowOf<WorldStoryEventQuestTable>(*logicAssets, id_), id_,
                                      std::move(questRepository), logicAssets) {}

// Both kind conversions and both column helpers read row while the base is being initialised;
// std::move(row) is safe for them because members follow the base.
WorldStoryEventSingleQuestLogic::WorldStoryEventSingleQuestLogic(
    WorldStoryEventQuestValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromNormalQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromNormalQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

// The tag sets this quest apart from a boss battle with the same number: 5001 is WorldStoryEvent
// here and WorldStoryEventBossBattle there.
id::QuestIdGroupKind WorldStoryEventSingleQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::WorldStoryEvent{{id}}};
}

std::string WorldStoryEventSingleQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> WorldStoryEventSingleQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> WorldStoryEventSingleQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::event::quests

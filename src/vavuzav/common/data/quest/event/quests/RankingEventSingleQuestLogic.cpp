/*
 * Builds a ranking event's quest from its row and hides its status while the event is not
 * playable. The public constructor finds the row with rowOf and passes it on with the optional
 * event phase; the private one sets up OrdinaryQuestBase and the detail factory, then stores row,
 * id and event. getStatus asks the stored phase first and falls back to the base's common status.
 */
#include "vavuzav/common/data/quest/event/quests/RankingEventSingleQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

// rowOf comes from EventQuestTables.hpp and the table from RankingEventQuestTables.hpp, so both
// includes are needed. The last part of the id is the quest's index: 7002 reads index 2 of event
// 7.
RankingEventSingleQuestLogic::RankingEventSingleQuestLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    lang::Option<std::shared_ptr<const RankingEventPhase>> event_,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : RankingEventSingleQuestLogic(rowOf<RankingEventSingleQuestTable>(*logicAssets, id_), id_,
                                   std::move(questRepository), std::move(event_), logicAssets) {}

// The ranking converter is applied to row.kind twice, for the base and for the detail factory;
// both must use the same one, or the quest's values and its details would disagree on the kind.
RankingEventSingleQuestLogic::RankingEventSingleQuestLogic(
    RankingEventSingleQuestValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    lang::Option<std::shared_ptr<const RankingEventPhase>> event_,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(
          common::QuestValuesKindTools::fromRankingNoClearRankQuestKind(row.kind), common::commonColumnsOf(row),
          common::conditionColumnsOf(row),
          {questRepository, logicAssets,
           std::make_shared<common::SingleQuestDetailFactory>(
               *this, common::QuestValuesKindTools::fromRankingNoClearRankQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_),
      event(std::move(event_)) {}

id::QuestIdGroupKind RankingEventSingleQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::RankingEvent{{id}}};
}

std::string RankingEventSingleQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> RankingEventSingleQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> RankingEventSingleQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

status::QuestStatusKind RankingEventSingleQuestLogic::getStatus(const player::PlayerPeek& player,
                                                                time::AppTime time) const {
  // The isSome test has to come first, as it guards get() for a quest built without an event. The
  // phase goes by the logic's current time whatever is passed, so time really matters just for the
  // base's status below.
  if (event.isSome() && event.get()->getNowRankingEventTimeKind(time) != RankingEventTimeKind::Playable) {
    return status::QuestStatusKind::None;
  }
  // Reached during the playable phase or without an event: the status is then the one an ordinary
  // quest would show.
  return OrdinaryQuestBase::getStatus(player, time);
}

}  // namespace vavuzav::common::data::quest::event::quests

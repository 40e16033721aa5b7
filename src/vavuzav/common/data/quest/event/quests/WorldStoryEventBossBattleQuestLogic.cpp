/*
 * Builds a world story event's boss battle, a co-op quest whose kind is fixed in code. The public
 * constructor reads the row, and the private one turns its battle columns into a normal battle for
 * OrdinaryQuestBase and into a MultiQuestDetailFactory. Identity goes through the multi id kind,
 * and detail requests go to the factory.
 */
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventBossBattleQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/MultiQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

WorldStoryEventBossBattleQuestLogic::WorldStoryEventBossBattleQuestLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : WorldStoryEventBossBattleQuestLogic(rowOf<WorldStoryEventBossBattleQuestTable>(*logicAssets, id_), id_,
                                          std::move(questRepository), logicAssets) {}

// The row's kind is not consulted: Battle with Normal is set outright. battleColumnsOf runs once
// for the base and once for the factory, both before row is moved into values, since bases are
// initialised ahead of members.
WorldStoryEventBossBattleQuestLogic::WorldStoryEventBossBattleQuestLogic(
    WorldStoryEventBossBattleQuestValues row, lang::Int id_,
    std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKind::Battle{common::BattleQuestKind::Normal{battleColumnsOf(row)}},
                        common::commonColumnsOf(row), common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::MultiQuestDetailFactory>(*this, battleColumnsOf(row), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

id::MultiQuestIdKind WorldStoryEventBossBattleQuestLogic::get_multiIdKind() const {
  return id::MultiQuestIdKind::WorldStoryEventBossBattle{{id}};
}

// Built from get_multiIdKind so that the two identities cannot drift apart; the group is Multi,
// where the event's other quests report Single.
id::QuestIdGroupKind WorldStoryEventBossBattleQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Multi{get_multiIdKind()};
}

std::string WorldStoryEventBossBattleQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

// Nothing is thrown in this body; the error for the absent story comes out of the factory call.
std::shared_ptr<story::StoryQuestLogic> WorldStoryEventBossBattleQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> WorldStoryEventBossBattleQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::event::quests

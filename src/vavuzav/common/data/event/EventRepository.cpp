#include "vavuzav/common/data/event/EventRepository.hpp"

#include <utility>

#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::event {

namespace {

namespace eq = quest::event::quests;

template <class Table>
std::vector<lang::Int> questIdsOf(context::global::GlobalLogicForDataLogic& global) {
  std::vector<lang::Int> ids;
  const auto& events = global.getLogicAssets()->getMasterTable<Table>()->get_data();
  for (const lang::Int eventId : events.rawKeys()) {
    for (const lang::Int position : events.get(eventId)->rawKeys()) {
      ids.push_back(quest::id::QuestMultipliedIdTools::createWithoutStageNode(eventId, position));
    }
  }
  return ids;
}

}  // namespace

EventRepository::EventRepository(GameSystemUnlockCondition gameSystemUnlockCondition_,
                                 std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic_,
                                 std::shared_ptr<quest::repository::QuestRepository> questRepository_,
                                 std::shared_ptr<bossBattle::BossBattleRepository> bossBattleRepository_)
    : gameSystemUnlockCondition(gameSystemUnlockCondition_),
      globalLogic(std::move(globalLogic_)),
      questRepository(std::move(questRepository_)),
      bossBattleRepository(std::move(bossBattleRepository_)) {}

std::shared_ptr<quest::repository::WorldStoryEventPeek> EventRepository::getWorldStoryEvent(lang::Int id) {
  return std::make_shared<quest::event::WorldStoryEventLogic>(id, questRepository, globalLogic);
}

std::vector<lang::Int> EventRepository::getAllDailyWeekEventQuestIds() {
  return questIdsOf<eq::DailyWeekEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllDailyExpManaEventQuestIds() {
  return questIdsOf<eq::DailyExpManaEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllAdventEventQuestIds() {
  return questIdsOf<eq::AdventEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllStoryEventQuestIds() {
  return questIdsOf<eq::StoryEventSingleQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllChallengeDungeonEventQuestIds() {
  return questIdsOf<eq::ChallengeDungeonEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllSingleRankingEventQuestIds() {
  return questIdsOf<eq::RankingEventSingleQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllWorldStoryEventQuestIds() {
  return questIdsOf<eq::WorldStoryEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllWorldStoryEventBossBattleQuestIds() {
  return questIdsOf<eq::WorldStoryEventBossBattleQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllTowerDungeonEventQuestIds() {
  return questIdsOf<eq::TowerDungeonEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllExpertSingleEventQuestIds() {
  return questIdsOf<eq::ExpertSingleEventQuestTable>(*globalLogic);
}

}  // namespace vavuzav::common::data::event
